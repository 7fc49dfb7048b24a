// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "state.h"

#include <cstdint>
#include <random>

namespace robustness {

// What a place for the falling piece costs, per unit: the sum of the column
// heights, the rows it removes (a gain), the empty cells under a column's top
// block, and the height steps between neighbouring columns. A hole weighed
// ten times as much (3.6) ends games about twice as soon: 417 settled pieces
// a game against 780, in 40 games of random pieces played to 1,000 at most.
struct PlacingWeights {
    double height = 0.51;
    double rowRemoved = 0.76;
    double hole = 0.36;
    double bump = 0.18;
};

// A turn state and column for the falling piece.
struct Placement {
    int rot = 1;
    int posX = 4;
};

// The player that keeps the well low, so that games run long enough to reach
// the speed floor: it tries every turn and column for the falling piece,
// dropped from where it stands, and picks the cheapest. With `random`, each
// cost gets up to 0.05 more, drawn from it, so that ties fall either way.
Placement choosePlacement(const game::State& state, const PlacingWeights& weights = {},
                          std::mt19937_64* random = nullptr);

// The key that brings the falling piece nearer to its place: Up while it is
// in another turn state, then Left or Right, then Down once it is there.
std::int16_t keyToward(const game::State& state, const Placement& placement);

} // namespace robustness
