// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// What a compositor shows, as the driver reads it: pictures of its window and
// boxes around what is found in them.

#pragma once

#include "rgb.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace desktop_driver {

// What the compositor shows, one 0xRRGGBB value a pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1; // inclusive; empty when right < left

    bool empty() const { return right < left; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    void add(int x, int y) {
        if (empty()) {
            left = right = x;
            top = bottom = y;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    bool operator==(const Box&) const = default;
};

using rgb::blue;
using rgb::green;
using rgb::near;
using rgb::red;

} // namespace desktop_driver
