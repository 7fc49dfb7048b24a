// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "colours.h"

#include <array>
#include <cstdint>
#include <optional>

namespace game {

// A place in the 4 x 4 shape matrix: column i 1..4 from the left, row j 1..4 from the top.
struct Place {
    std::int16_t i;
    std::int16_t j;
};
using Pattern = std::array<Place, 4>;

struct PieceKind {
    Colour colour;
    std::int16_t turnStates;          // 0: the piece never turns
    std::array<Pattern, 4> rotations; // rotations[0] is the spawn pattern
};

// Indexed by piece type; type 0 is the empty start-up piece.
constexpr std::array<PieceKind, 8> Catalogue{{
    {0, 0, {}},
    // square
    {rgb(255, 0, 0), 0, {{{{{2, 2}, {3, 2}, {2, 3}, {3, 3}}}}}},
    // bar of four
    {rgb(0, 180, 0), 2, {{{{{1, 2}, {2, 2}, {3, 2}, {4, 2}}}, {{{2, 1}, {2, 2}, {2, 3}, {2, 4}}}}}},
    // hook
    {rgb(255, 150, 0),
     4,
     {{{{{2, 1}, {3, 1}, {3, 2}, {3, 3}}},
       {{{4, 1}, {4, 2}, {3, 2}, {2, 2}}},
       {{{3, 3}, {2, 3}, {2, 2}, {2, 1}}},
       {{{2, 2}, {2, 1}, {3, 1}, {4, 1}}}}}},
    // mirrored hook
    {rgb(100, 100, 100),
     4,
     {{{{{3, 1}, {2, 1}, {2, 2}, {2, 3}}},
       {{{2, 1}, {3, 1}, {4, 1}, {4, 2}}},
       {{{3, 1}, {3, 2}, {3, 3}, {2, 3}}},
       {{{2, 1}, {2, 2}, {3, 2}, {4, 2}}}}}},
    // tee
    {rgb(200, 0, 200),
     4,
     {{{{{3, 1}, {3, 2}, {3, 3}, {2, 2}}},
       {{{3, 1}, {2, 2}, {3, 2}, {4, 2}}},
       {{{2, 1}, {2, 2}, {2, 3}, {3, 2}}},
       {{{2, 1}, {3, 1}, {4, 1}, {3, 2}}}}}},
    // zigzag
    {rgb(100, 100, 255), 2, {{{{{2, 1}, {2, 2}, {3, 2}, {3, 3}}}, {{{2, 2}, {3, 2}, {3, 1}, {4, 1}}}}}},
    // mirrored zigzag
    {rgb(0, 200, 200), 2, {{{{{3, 1}, {3, 2}, {2, 2}, {2, 3}}}, {{{2, 1}, {3, 1}, {3, 2}, {4, 2}}}}}},
}};

constexpr int PieceTypes = 7;

constexpr bool isPieceType(std::int16_t type) { return type >= 1 && type <= PieceTypes; }

// The spawn pattern of a type 1..7; none for any other type.
constexpr std::optional<Pattern> spawnPattern(std::int16_t type) {
    if (!isPieceType(type)) return std::nullopt;
    return Catalogue[type].rotations[0];
}

// The rotation table: the pattern of a turning type in state 1..turnStates.
constexpr std::optional<Pattern> rotationPattern(std::int16_t type, std::int16_t state) {
    if (!isPieceType(type) || state < 1 || state > Catalogue[type].turnStates) return std::nullopt;
    return Catalogue[type].rotations[state - 1];
}

// Tick interval in milliseconds for each speed button, by its Index.
constexpr std::array<std::int16_t, 4> SpeedTable{500, 250, 150, 100};
constexpr std::int16_t SpeedFloor = 20;

} // namespace game
