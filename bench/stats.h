// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace bench {

// The sample at the given percentile (0-100) of the sorted samples: the one
// at index n * percent / 100, the last for 100.
inline double percentile(std::vector<double> samples, int percent) {
    if (samples.empty()) return 0;
    const std::size_t index =
        std::min(samples.size() - 1, samples.size() * static_cast<std::size_t>(percent) / 100);
    const auto at = samples.begin() + static_cast<std::ptrdiff_t>(index);
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

// The median of per-run timings: unlike the mean Google Benchmark reports, a
// run stretched by another process taking the core does not move it.
inline double median(std::vector<double> samples) { return percentile(std::move(samples), 50); }

} // namespace bench
