// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "dropla.h"
#include "pieces.h"

namespace game {

void Dropla::RotatePiece() {
    NewRot = static_cast<std::int16_t>(Rot + 1); // Rot is 1..4: cannot overflow
    if (NewRot == 5) NewRot = 1;
    if ((CurType == 2 || CurType > 5) && NewRot == 3) NewRot = 1;

    eachPlace([&] { RotBuf.set(i, j, Empty); });
    if (const auto pattern = rotationPattern(CurType, NewRot)) {
        for (const Place place : *pattern) RotBuf.set(place.i, place.j, Block);
    }

    // No nudge: the candidate must fit in the well exactly where the piece stands.
    Flag = 1;
    eachPlace([&] {
        if (!holds(equals(RotBuf(i, j), Block))) return;
        if (column() < 1 || column() > 10 || row() < 1) Flag = 0;
        // Board has no row above 25: that look-up fails, which refuses the turn too.
        if (Flag == 1 && holds(equals(Board(column(), row()), Block))) Flag = 0;
    });
    if (Flag == 0) return;

    Rot = NewRot;
    eachPlace([&] {
        const long long cell = coor(column(), row());
        if (holds(both(equals(RotBuf(i, j), Block), equals(Piece(i, j), Empty)))) paint(cell, CurColor);
        if (holds(both(equals(RotBuf(i, j), Empty), equals(Piece(i, j), Block)))) paint(cell, White);
        if (const auto place = RotBuf(i, j)) Piece.set(i, j, *place);
    });
}

} // namespace game
