// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <bit>
#include <cstdint>
#include <random>

namespace game {

// Uniform fractions in [0, 1), seeded from the time of day.
class RandomSource {
public:
    void seed(double secondsSinceMidnight) {
        engine_.seed(std::bit_cast<std::uint64_t>(secondsSinceMidnight));
    }

    // 53 random bits scaled by 2^-53: never 1.0, unlike a rounded real distribution.
    double next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

} // namespace game
