// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "rules_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game::testing {
namespace {

using NewPiece = RulesTest;

// Checks what NewPiece does with the next piece and how the next piece is drawn. For each of the
// seven types, the next piece loaded by Form_Load must show its catalogue pattern and colour, both
// in its matrix and in the 3 x 4 preview, and calling NewPiece must make it the falling piece. A
// second test traces how NewPiece resets position, rotation and timer interval and draws a fresh
// next piece without painting the board. A third maps random fractions queued in the fake toolkit
// to types 1..7; load() queues its own fraction first, so the fraction pushed after it feeds
// NewPiece's draw.
struct CatalogueCase {
    int type;
    std::vector<std::string> spawn; // rows 1..4, top first
    Colour colour;
};

// The seven shapes as the player sees them, with their colours.
const CatalogueCase catalogue[] = {
    {1, {"....", ".XX.", ".XX.", "...."}, 255},      {2, {"....", "XXXX", "....", "...."}, 46080},
    {3, {".XX.", "..X.", "..X.", "...."}, 38655},    {4, {".XX.", ".X..", ".X..", "...."}, 6579300},
    {5, {"..X.", ".XX.", "..X.", "...."}, 13107400}, {6, {".X..", ".XX.", "..X.", "...."}, 16737380},
    {7, {"..X.", ".XX.", ".X..", "...."}, 13158400},
};

// The preview shows rows 1..3 of the pattern, blocks in the piece's colour.
std::vector<std::string> previewOf(const CatalogueCase& c) {
    std::vector<std::string> rows;
    // Only the first three pattern rows are kept because the preview holds 12 cells; no spawn
    // pattern in the catalogue uses row 4.
    for (int row = 0; row < 3; ++row) {
        std::string text = c.spawn[row];
        // Each block becomes the type's digit, as preview() reads colours back, e.g. type 3's
        // ".XX." becomes ".33.".
        for (char& mark : text) mark = mark == 'X' ? static_cast<char>('0' + c.type) : '.';
        rows.push_back(text);
    }
    return rows;
}

TEST_F(NewPiece, EveryTypeHasItsSpawnPatternAndColourInThePreviewAndWhenFalling) {
    for (const auto& c : catalogue) {
        SCOPED_TRACE(c.type);
        load(c.type);
        EXPECT_EQ(game.NextType, c.type);
        EXPECT_EQ(pattern(game.NextPiece), c.spawn);
        EXPECT_EQ(game.NextColor, c.colour);
        EXPECT_EQ(preview(), previewOf(c));
        // Cell n lies in preview row n / 4 and column n % 4, e.g. cell 6 is row 1, column 2; empty
        // cells must hold the fixed background value, not the piece colour.
        for (int cell = 0; cell < 12; ++cell) {
            const char mark = previewOf(c)[cell / 4][cell % 4];
            EXPECT_EQ(tk.preview.fill[cell], mark == '.' ? 14737632 : c.colour) << "preview cell " << cell;
        }

        // NewPiece promotes the previewed piece, so type, pattern and colour must carry over
        // unchanged.
        game.NewPiece();
        EXPECT_EQ(game.CurType, c.type);
        EXPECT_EQ(pattern(game.Piece), c.spawn);
        EXPECT_EQ(game.CurColor, c.colour);
    }
}

TEST_F(NewPiece, TheNextPieceFallsAndAFreshOneIsShown) {
    load(5);
    // Pushed after load's own fraction, so this one is consumed when NewPiece draws the following
    // next piece.
    tk.fractions.push_back(FakeToolkit::fractionFor(2));
    // Arbitrary values that NewPiece must overwrite; only Speed 180 is expected to survive, as the
    // timer interval.
    game.PosX = 7;
    game.PosY = 12;
    game.Rot = 3;
    game.Speed = 180;
    const auto boardBefore = tk.board.fill;

    game.NewPiece();
    EXPECT_EQ(game.CurType, 5);
    EXPECT_EQ(game.CurColor, 13107400);
    EXPECT_EQ(pattern(game.Piece), (std::vector<std::string>{"..X.", ".XX.", "..X.", "...."}));
    // The falling piece restarts in state 1 at PosY 26, one row above the 25-row well, so nothing
    // of it is visible yet.
    EXPECT_EQ(game.PosX, 4);
    EXPECT_EQ(game.PosY, 26);
    EXPECT_EQ(game.Rot, 1);
    EXPECT_EQ(tk.timerInterval, 180);
    EXPECT_EQ(game.NextType, 2);
    EXPECT_EQ(game.NextColor, 46080);
    EXPECT_EQ(pattern(game.NextPiece), (std::vector<std::string>{"....", "XXXX", "....", "...."}));
    EXPECT_EQ(preview(), (std::vector<std::string>{"....", "2222", "...."}));
    EXPECT_EQ(tk.board.fill, boardBefore) << "the new piece is drawn by the tick, not here";
}

struct FractionCase {
    double fraction;
    int type;
};

TEST_F(NewPiece, TheRandomFractionPicksTypesOneToSeven) {
    // The expected types match floor(fraction * 7) + 1: 0.1428 and 0.1429 lie on either side of
    // 1/7, 0.6 * 7 = 4.2 gives 5, and the largest double below 1.0 must still give 7.
    const FractionCase cases[] = {
        {0.0, 1}, {0.1428, 1}, {0.1429, 2},
        {0.3, 3}, {0.5, 4},    {0.6, 5},
        {0.8, 6}, {0.86, 7},   {std::nextafter(1.0, 0.0), 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        // load() consumes the fraction it queues itself, so the one pushed next is drawn by
        // NewPiece.
        load();
        tk.fractions.push_back(c.fraction);
        game.NewPiece();
        EXPECT_EQ(game.NextType, c.type);
    }
}

} // namespace
} // namespace game::testing
