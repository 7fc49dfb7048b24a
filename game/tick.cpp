// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "dropla.h"
#include "pieces.h"

#include <string>

namespace game {

// Clears CurType when any block stands on the floor or on a settled block.
// It never sets CurType back, and it reads Board only, never the cells.
void Dropla::landingTest() {
    eachPlace([&] {
        if (holds(both(equals(Piece(i, j), Block), Test{row() == 1}))) CurType = 0;
        if (row() - 1 >= 1 && column() >= 1 && column() <= 10) {
            if (holds(both(equals(Piece(i, j), Block), equals(Board(column(), row() - 1), Block))))
                CurType = 0;
        }
    });
}

void Dropla::Timer1_Timer() {
    landingTest();
    if (CurType != 0) {
        // Whiten only the cells that no block of the piece moves into.
        eachPlace([&] {
            if (holds(both(equals(Piece(i, j), Block), equals(Piece(i, j - 1), Empty))))
                paint(coor(column(), row()), White);
        });
    } else {
        eachPlace([&] {
            if (holds(equals(Piece(i, j), Block))) Board.set(column(), row(), Block);
        });
        CheckLines();
        NewPiece();
        // The timer was re-armed by NewPiece: the lowered pace reaches the next piece.
        addOrSkip(Speed, -1);
        if (Speed < SpeedFloor) Speed = SpeedFloor;
    }
    addOrSkip(PosY, -1);
    for (i = 1; i <= 4; ++i) {
        for (j = 1; j <= 4; ++j) {
            if (!holds(equals(Piece(i, j), Block))) continue;
            const long long cell = coor(column(), row());
            const auto shown = colourOf(cell);
            if (holds(both(differs(shown, White), differs(shown, CurColor)))) {
                GameOver();
                return;
            }
            paint(cell, CurColor);
        }
    }
}

void Dropla::GameOver() {
    tk_.messageBox("Your score was " + std::to_string(Score));
    tk_.unloadForm();
}

} // namespace game
