// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Board positions shared by the benchmarks, set up through the toolkit so that
// the rules' state and the cells agree as they do in play.

#include "dropla.h"
#include "pieces.h"
#include "place_piece.h"
#include "toolkit.h"

namespace bench {

constexpr int Bar = 2; // the bar of four: state 2 stands upright in pattern column 2
constexpr int Tee = 5;

// A falling piece placed as game::testing::placePiece does, drawn through the toolkit.
inline void placePiece(game::Dropla& rules, game::Toolkit& tk, int type, int state, int posX, int posY) {
    game::testing::placePiece(rules, type, state, posX, posY, [&tk](int cell, game::Colour colour) {
        tk.setFillColor(game::Grid::Board, cell, colour);
    });
}

// Fills board rows 1..rows with settled grey blocks, all but one column.
inline void fillRowsBut(game::Dropla& rules, game::Toolkit& tk, int rows, int gapColumn) {
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= 10; ++column) {
            if (column == gapColumn) continue;
            rules.Board.set(column, row, game::Block);
            tk.setFillColor(game::Grid::Board, static_cast<int>(game::coor(column, row)),
                            game::Catalogue[4].colour);
        }
    }
}

} // namespace bench
