// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "placing_player.h"

#include "dropla.h"
#include "pieces.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace robustness {

using namespace game;

namespace {

// Where a piece would come to rest, dropped from the top in this state and column.
std::optional<int> restingRow(const State& s, const Pattern& pattern, int posX) {
    // A position is blocked when any block leaves columns 1..10 or rows 1..25 or meets a settled
    // Block.
    auto blocked = [&](int posY) {
        for (const Place p : pattern) {
            const int c = posX + p.i - 1;
            const int r = posY - p.j + 1;
            if (c < 1 || c > 10 || r < 1 || r > 25 || s.Board(c, r) == Block) return true;
        }
        return false;
    };
    // The fall starts at the piece's current height, not the spawn row; if the pattern does not
    // fit there, that column is out.
    int posY = s.PosY;
    if (blocked(posY)) return std::nullopt;
    while (!blocked(posY - 1)) --posY;
    return posY;
}

// The cost of a well after its full rows are removed, and how many were.
double cost(BoardMatrix board, const PlacingWeights& weights) {
    // Full rows go first, top row first in one pass, as in the watch's model, before the well is
    // measured.
    int rows = 0;
    for (int r = 25; r >= 1; --r) {
        bool full = true;
        for (int c = 1; c <= 10; ++c) full = full && board(c, r) == Block;
        if (!full) continue;
        ++rows;
        for (int c = 1; c <= 10; ++c) {
            for (int k = r; k <= 24; ++k) board.set(c, k, *board(c, k + 1));
            board.set(c, 25, Empty);
        }
    }
    int height[11] = {};
    int holes = 0;
    for (int c = 1; c <= 10; ++c) {
        for (int r = 25; r >= 1; --r) {
            if (board(c, r) != Block) continue;
            // A column's height is the row of its topmost Block, 0 when empty; every Empty cell
            // below that top counts as a hole.
            if (height[c] == 0) height[c] = r;
        }
        for (int r = height[c] - 1; r >= 1; --r) holes += board(c, r) == Empty;
    }
    int total = 0;
    int bumps = 0;
    for (int c = 1; c <= 10; ++c) {
        total += height[c];
        // Heights 3, 5 and 4 in columns 1 to 3 give bumps 2 + 1 = 3.
        if (c > 1) bumps += std::abs(height[c] - height[c - 1]);
    }
    return weights.height * total - weights.rowRemoved * rows + weights.hole * holes + weights.bump * bumps;
}

} // namespace

Placement choosePlacement(const State& s, const PlacingWeights& weights, std::mt19937_64* random) {
    Placement best;
    // The first placement that fits beats this start; when none fits, best keeps rot 1 and posX 4.
    double bestCost = 1e9;
    // A type listing no turn states still tries its spawn pattern; rotations is indexed from 0 for
    // state 1.
    const int states = std::max<int>(1, Catalogue[s.CurType].turnStates);
    for (int rot = 1; rot <= states; ++rot) {
        const Pattern& pattern = Catalogue[s.CurType].rotations[rot - 1];
        // posX −2 puts matrix column 4 in well column 1 and posX 10 puts matrix column 1 in column
        // 10, so each pattern can reach both walls.
        for (int posX = -2; posX <= 10; ++posX) {
            const auto posY = restingRow(s, pattern, posX);
            if (!posY) continue;
            BoardMatrix board = s.Board;
            for (const Place p : pattern) board.set(posX + p.i - 1, *posY - p.j + 1, Block);
            const double total = cost(board, weights) +
                                 (random ? std::uniform_real_distribution<double>(0, 0.05)(*random) : 0);
            // Strict less-than keeps the first of equal costs when no random source is given.
            if (total < bestCost) {
                bestCost = total;
                best = {rot, posX};
            }
        }
    }
    return best;
}

std::int16_t keyToward(const State& s, const Placement& placement) {
    // Type 1 never turns, so it goes straight to its column.
    if (s.Rot != placement.rot && s.CurType > 1) return KeyUp;
    if (s.PosX < placement.posX) return KeyRight;
    if (s.PosX > placement.posX) return KeyLeft;
    return KeyDown;
}

} // namespace robustness
