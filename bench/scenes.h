// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Board positions shared by the benchmarks, set up through the toolkit so that
// the rules' state and the cells agree as they do in play.

#include "dropla.h"
#include "pieces.h"
#include "toolkit.h"

namespace bench {

constexpr int Bar = 2; // the bar of four: state 2 stands upright in pattern column 2
constexpr int Tee = 5;

// Makes a piece of the given type and state the falling one at PosX, PosY,
// drawn in its colour, as if it had fallen there.
inline void placePiece(game::Dropla& rules, game::Toolkit& tk, int type, int state, int posX, int posY) {
    rules.CurType = static_cast<std::int16_t>(type);
    rules.CurColor = game::Catalogue[type].colour;
    rules.Rot = static_cast<std::int16_t>(state);
    rules.PosX = posX;
    rules.PosY = posY;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) rules.Piece.set(i, j, game::Empty);
    for (const game::Place place : game::Catalogue[type].rotations[state - 1]) {
        rules.Piece.set(place.i, place.j, game::Block);
        const long long cell = game::coor(posX + place.i - 1, posY - place.j + 1);
        if (cell >= 0 && cell < 250)
            tk.setFillColor(game::Grid::Board, static_cast<int>(cell), rules.CurColor);
    }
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
