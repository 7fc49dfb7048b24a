// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "colours.h"
#include "matrix.h"

#include <cstdint>

namespace game {

// The one state record of the window, every field zero until Form_Load.
// The loop cursors i, j, k are shared by all procedures, as the rules use them.
struct State {
    std::int32_t Score = 0;
    std::int16_t CurType = 0; // 0: no piece falling
    std::int16_t NextType = 0;
    Colour CurColor = 0;
    Colour NextColor = 0;
    std::int32_t PosX = 0; // pattern column i lies in board column PosX + i - 1
    std::int32_t PosY = 0; // pattern row j lies in board row PosY - j + 1
    std::int16_t Rot = 0;
    std::int16_t NewRot = 0;
    BoardMatrix Board;       // columns 0..10, rows 0..25; the well is 1..10 x 1..25
    PieceMatrix Piece;       // columns 0..5, rows 0..4; the pattern is 1..4 x 1..4
    PatternMatrix NextPiece; // columns 0..4, rows 0..4
    PatternMatrix RotBuf;    // columns 0..4, rows 0..4
    std::int16_t Flag = 0;
    std::int16_t i = 0;
    std::int16_t j = 0;
    std::int16_t k = 0;
    std::int16_t Speed = 0;
};

// The Shape1 index of board column x, row y. It checks nothing: places outside
// the well give other cells or indices outside 0..249.
constexpr long long coor(long long x, long long y) { return x + (y - 1) * 10 - 1; }

} // namespace game
