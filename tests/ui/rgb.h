// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

// A pixel's colour as 0xRRGGBB, its channels, and whether two colours are
// alike. Free of any toolkit: the window tests and the desktop driver read
// pixels the same way.

#include <cstdint>
#include <cstdlib>

namespace rgb {

constexpr int red(std::uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xff); }
constexpr int green(std::uint32_t pixel) { return static_cast<int>((pixel >> 8) & 0xff); }
constexpr int blue(std::uint32_t pixel) { return static_cast<int>(pixel & 0xff); }

// Each channel within tolerance of the wanted one: antialiasing and a
// compositor's blending leave a pixel a step or two off.
inline bool near(std::uint32_t seen, std::uint32_t wanted, int tolerance = 2) {
    return std::abs(red(seen) - red(wanted)) <= tolerance &&
           std::abs(green(seen) - green(wanted)) <= tolerance &&
           std::abs(blue(seen) - blue(wanted)) <= tolerance;
}

} // namespace rgb
