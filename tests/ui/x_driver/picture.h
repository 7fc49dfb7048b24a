// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
// SPDX-License-Identifier: MIT

// What a compositor shows, as the driver reads it: pictures of its window and
// boxes around what is found in them.

#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace xdriver {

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

inline int red(std::uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xff); }
inline int green(std::uint32_t pixel) { return static_cast<int>((pixel >> 8) & 0xff); }
inline int blue(std::uint32_t pixel) { return static_cast<int>(pixel & 0xff); }

inline bool near(std::uint32_t pixel, std::uint32_t colour) {
    return std::abs(red(pixel) - red(colour)) <= 2 && std::abs(green(pixel) - green(colour)) <= 2 &&
           std::abs(blue(pixel) - blue(colour)) <= 2;
}

} // namespace xdriver
