// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace game {

// A colour is red + 256 * green + 65536 * blue, held in a 32-bit signed field.
using Colour = std::int32_t;

constexpr Colour rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

constexpr Colour White = rgb(255, 255, 255);     // empty board cell, every board border
constexpr Colour LightGrey = rgb(224, 224, 224); // empty preview cell, every preview border

} // namespace game
