// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

// What the game window is, as the window, its tests, the benchmarks and the
// package's desktop check all need it: its size in pixels and its colours.
// Free of any toolkit. A colour here is 0xRRGGBB, red in the high byte, as a
// pixel read from the screen holds it; the rules and the layout hold colours
// the other way round (red in the low byte, game::Colour), and
// ui::colourOf converts.

#include <cstdint>

namespace window_facts {

using Rgb = std::uint32_t;

// The layout places every control in twips; at 96 DPI a pixel is 15 twips.
constexpr int TwipsPerPixel = 15;
// The client area in pixels at 96 DPI.
constexpr int ClientWidth = 432;
constexpr int ClientHeight = 414;

// The window's colours, named by what they look like.
constexpr Rgb Background = 0x303961; // dark slate blue
constexpr Rgb Black = 0x000000;
constexpr Rgb Yellow = 0xFFFF00;    // the link labels
constexpr Rgb LightCyan = 0x80FFFF; // the score
constexpr Rgb Silver = 0xC0C0C0;    // the frame around the score
constexpr Rgb Navy = 0x000040;      // the big name
constexpr Rgb Red = 0xFF0000;       // the line under the big name

} // namespace window_facts
