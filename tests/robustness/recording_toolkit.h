// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "fake_toolkit.h"
#include "game_watch.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace robustness {

inline Shown shownBy(const game::testing::FakeToolkit& tk) {
    Shown shown;
    shown.board = tk.board.fill;
    std::copy_n(tk.preview.fill.begin(), shown.preview.size(), shown.preview.begin());
    shown.timerInterval = tk.timerInterval;
    return shown;
}

// The recording fake with a seeded random source that now and then serves
// the two ends of [0, 1).
class RecordingToolkit : public game::testing::FakeToolkit {
public:
    explicit RecordingToolkit(std::mt19937_64& random) : random_(random) {}

    double rnd() override {
        ++draws;
        const std::uint64_t draw = random_();
        if (draw % 64 == 0) return draw & 64 ? 0.0 : std::nextafter(1.0, 0.0);
        return static_cast<double>(draw >> 11) * 0x1.0p-53;
    }

    int draws = 0;

private:
    std::mt19937_64& random_;
};

} // namespace robustness
