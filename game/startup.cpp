// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "dropla.h"
#include "pieces.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace game {

namespace {

// Local time of day in seconds, with the part of a second that to_time_t drops added back; for
// example, 01:00:30.5 gives 3630.5.
double secondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const double fraction = duration<double>(now - system_clock::from_time_t(seconds)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

} // namespace

void Dropla::Form_Load() {
    tk_.randomize(secondsSinceMidnight());
    // This raises optSpeed_Click before returning, so Speed is already 250 ms when the timer is
    // armed below.
    tk_.selectSpeedButton(1);
    for (i = 1; i <= 4; ++i)
        for (j = 1; j <= 4; ++j) NextPiece.set(i, j, Empty);
    for (i = 1; i <= 10; ++i)
        for (j = 1; j <= 25; ++j) Board.set(i, j, Empty);
    // The empty start-up piece lands on the first tick, and CheckLines adds 10 for it, so scoring
    // starts from 0.
    Score = -10;
    tk_.setTimerInterval(Speed);
    for (i = 0; i <= 11; ++i) {
        tk_.setBorderColor(Grid::Preview, i, LightGrey);
        tk_.setFillStyleSolid(Grid::Preview, i);
        tk_.setFillColor(Grid::Preview, i, LightGrey);
    }
    for (i = 0; i <= 249; ++i) {
        tk_.setBorderColor(Grid::Board, i, White);
        tk_.setFillStyleSolid(Grid::Board, i);
        tk_.setFillColor(Grid::Board, i, White);
    }
    // NewPiece moves NextType 0 into CurType, so nothing falls until the first tick; the newly
    // drawn type only fills the preview.
    NextType = 0;
    NewPiece();
}

void Dropla::optSpeed_Click(std::int16_t Index) {
    if (Index >= 0 && Index < static_cast<int>(SpeedTable.size())) Speed = SpeedTable[Index];
    tk_.focusPicture1();
}

void Dropla::NewPiece() {
    tk_.setTimerInterval(Speed);
    CurType = NextType;
    CurColor = NextColor;
    // A draw that does not fit a 16-bit type (never from a fraction in [0, 1)) is skipped.
    const double drawn = std::floor(tk_.rnd() * PieceTypes) + 1;
    if (drawn >= std::numeric_limits<std::int16_t>::min() &&
        drawn <= std::numeric_limits<std::int16_t>::max())
        NextType = static_cast<std::int16_t>(drawn);
    PosX = 4;
    // Pattern row 1 starts in row 26, above the well; the tick lowers PosY to 25 before anything
    // is painted.
    PosY = 26;
    Rot = 1;
    eachPlace([&] {
        if (const auto block = NextPiece(i, j)) Piece.set(i, j, *block);
        NextPiece.set(i, j, Empty);
    });
    if (const auto pattern = spawnPattern(NextType)) {
        for (const Place place : *pattern) NextPiece.set(place.i, place.j, Block);
        NextColor = Catalogue[NextType].colour;
    }
    for (i = 1; i <= 4; ++i) {
        for (j = 1; j <= 3; ++j) {
            // Only pattern rows 1..3 are shown, and every spawn pattern in Catalogue fits in them;
            // i 3, j 2 gives cell 6.
            const int cell = 4 * (j - 1) + i - 1;
            tk_.setFillColor(Grid::Preview, cell, LightGrey);
            if (holds(equals(NextPiece(i, j), Block))) tk_.setFillColor(Grid::Preview, cell, NextColor);
        }
    }
}

} // namespace game
