// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Setting up a position, shared by the rules' tests and the benchmarks.

#include "pieces.h"
#include "state.h"
#include "toolkit.h"

namespace game::testing {

// Makes a falling piece of the given type and state stand at PosX, PosY, as
// if it had fallen there; paint(cell, colour) draws each of its board cells
// in its colour.
template <class Paint> void placePiece(State& rules, int type, int state, int posX, int posY, Paint paint) {
    rules.CurType = static_cast<std::int16_t>(type);
    rules.CurColor = Catalogue[type].colour;
    rules.Rot = static_cast<std::int16_t>(state);
    rules.PosX = posX;
    rules.PosY = posY;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) rules.Piece.set(i, j, Empty);
    for (const Place place : Catalogue[type].rotations[state - 1]) {
        rules.Piece.set(place.i, place.j, Block);
        const long long cell = coor(posX + place.i - 1, posY - place.j + 1);
        if (cell >= 0 && cell < BoardCells) paint(static_cast<int>(cell), rules.CurColor);
    }
}

} // namespace game::testing
