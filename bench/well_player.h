// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lean_toolkit.h"

#include "dropla.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace bench {

// The keys that place a new piece: turns, then sideways steps (negative: left).
struct Placement {
    int turns = 0;
    int shift = 0;
};

// A player that keeps the well low: it tries every turn and column for the new
// piece on a copy of the rules (the same rules, on a toolkit that only keeps
// colours), and picks the one that leaves the fewest holes and the lowest,
// flattest stack, counting cleared rows in its favour.
class WellPlayer {
public:
    template <class Window> Placement choose(const game::State& state, const Window& window) const {
        std::array<game::Colour, game::BoardCells> cells{};
        for (int index = 0; index < game::BoardCells; ++index)
            cells[static_cast<std::size_t>(index)] = window.fillColor(game::Grid::Board, index);
        Placement best;
        double bestScore = -1e300;
        for (int turns = 0; turns < 4; ++turns) {
            for (int shift = -5; shift <= 5; ++shift) {
                LeanToolkit toolkit;
                toolkit.board = cells;
                game::Dropla copy(toolkit);
                static_cast<game::State&>(copy) = state;
                for (int n = 0; n < turns; ++n) copy.Form_KeyDown(game::KeyUp, 0);
                const int before = copy.PosX;
                for (int n = 0; n < std::abs(shift); ++n)
                    copy.Form_KeyDown(shift < 0 ? game::KeyLeft : game::KeyRight, 0);
                if (copy.PosX - before != shift) continue; // blocked: another shift covers this place
                const std::int32_t scoreBefore = copy.Score;
                copy.Form_KeyDown(game::KeyDown, 0);
                copy.CheckLines();
                const int rows = (copy.Score - scoreBefore) / 150; // 10 per piece, 150 per row
                const double score = judge(copy.Board) + 0.76 * rows;
                if (score > bestScore) {
                    bestScore = score;
                    best = {turns, shift};
                }
            }
        }
        return best;
    }

private:
    static double judge(const game::BoardMatrix& board) {
        int heights = 0, holes = 0, bumps = 0, previous = -1;
        for (int x = 1; x <= 10; ++x) {
            int height = 0;
            for (int y = 25; y >= 1; --y) {
                const bool filled = board(x, y) == game::Block;
                if (filled && height == 0) height = y;
                if (!filled && height > 0) ++holes;
            }
            heights += height;
            if (previous >= 0) bumps += std::abs(height - previous);
            previous = height;
        }
        return -0.51 * heights - 3.6 * holes - 0.18 * bumps;
    }
};

} // namespace bench
