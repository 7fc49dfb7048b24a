// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "dropla.h"

namespace game {

void Dropla::Form_KeyDown(std::int16_t KeyCode, std::int16_t /*Shift: modifiers play no part*/) {
    if (KeyCode == KeyP) tk_.messageBox("Pause");
    if (KeyCode == KeyUp && CurType > 1) RotatePiece();
    // Sideways keys wait while no piece is falling: after a drop the piece's
    // blocks are already in Board, and moving it would part Board from the cells.
    if (KeyCode == KeyLeft && CurType > 0) moveSideways(-1);
    if (KeyCode == KeyRight && CurType > 0) moveSideways(+1);
    if (KeyCode == KeyDown && CurType > 0) drop();
}

void Dropla::moveSideways(int d) {
    Flag = 1;
    eachPlace([&] {
        if (!holds(equals(Piece(i, j), Block))) return;
        const long long n = column() + d;
        if (holds(both(Test{n >= 1 && n <= 10}, equals(Board(n, row()), Block)))) Flag = 0;
        if (n < 1 || n > 10) Flag = 0;
    });
    if (Flag != 1) return;
    addOrSkip(PosX, d);
    eachPlace([&] {
        if (!holds(equals(Piece(i, j), Block))) return;
        // The trailing neighbour is empty: no block moves into the former cell.
        if (holds(equals(Piece(i - d, j), Empty))) paint(coor(column() - d, row()), White);
        paint(coor(column(), row()), CurColor);
    });
}

void Dropla::drop() {
    eachPlace([&] {
        if (holds(equals(Piece(i, j), Block))) paint(coor(column(), row()), White);
    });
    landingTest();
    while (CurType > 0 && addOrSkip(PosY, -1)) landingTest();
    eachPlace([&] {
        if (!holds(equals(Piece(i, j), Block))) return;
        paint(coor(column(), row()), CurColor);
        Board.set(column(), row(), Block);
    });
}

} // namespace game
