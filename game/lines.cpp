// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "dropla.h"

#include <string>

namespace game {

void Dropla::CheckLines() {
    addOrSkip(Score, 10);
    tk_.setScoreCaption(std::to_string(Score));
    for (j = 25; j >= 1; --j) {
        Flag = 1;
        for (i = 1; i <= 10; ++i) {
            if (holds(equals(Board(i, j), Empty))) Flag = 0;
        }
        if (Flag != 1) continue;
        tk_.focusForm();
        addOrSkip(Score, 150);
        tk_.setScoreCaption(std::to_string(Score));
        for (i = 1; i <= 10; ++i) {
            for (k = j; k <= 24; ++k) {
                if (const auto above = Board(i, k + 1)) Board.set(i, k, *above);
                if (const auto colour = colourOf(coor(i, k + 1))) paint(coor(i, k), *colour);
            }
        }
        // Nothing moves into the top row, so it is emptied: blocks there move
        // down instead of being copied, and a full top row is removed once.
        for (i = 1; i <= 10; ++i) {
            Board.set(i, 25, Empty);
            paint(coor(i, 25), White);
        }
    }
}

} // namespace game
