// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "rules_fixture.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using Tick = RulesTest;

// Tests Timer1_Timer, the tick that lowers the falling piece one row or, when it cannot fall,
// settles it into Board, adds 10 to Score, lowers Speed by one to a floor of 20 and brings in the
// next piece at the top. The cases cover the first tick after load, which settles the empty
// start-up piece, the pace over 232 pieces, settling only on the tick after a piece reaches the
// floor, which blocks decide a landing, which cells a fall whitens, and game over when a new piece
// is drawn over another colour. emptyRows builds blank ten-column rows for setRows and for
// comparing with board().
const std::vector<std::string> emptyRows(int count) { return std::vector<std::string>(count, ".........."); }

TEST_F(Tick, FirstTickScoresTheEmptyPieceAndDrawsTheFirstPieceInTheTopRow) {
    load(6);
    forgetCalls();
    tick();
    // -10 plus 10 for the settled empty piece gives 0, and the caption is set exactly once.
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(tk.captions, (std::vector<std::string>{"0"}));
    EXPECT_EQ(game.CurType, 6);
    EXPECT_EQ(game.PosX, 4);
    EXPECT_EQ(game.PosY, 25);
    EXPECT_EQ(cells(25, 22),
              (std::vector<std::string>{"....6.....", "....66....", ".....6....", ".........."}));
    EXPECT_EQ(board(25), emptyRows(25));
    // Speed drops to 249 at once, but the new piece keeps the 250 interval copied before the drop.
    EXPECT_EQ(game.Speed, 249);
    EXPECT_EQ(tk.timerInterval, 250);
    EXPECT_EQ(preview(), (std::vector<std::string>{"....", ".11.", ".11."}));
}

TEST_F(Tick, EachPieceFallsOneMillisecondFasterThanTheOneBeforeDownToTwenty) {
    load(2);
    tick();
    std::vector<int> intervals; // the timer interval each piece falls at
    // Piece n falls at 251 - n ms, so piece 231 (index 230) reaches 20 and piece 232 stays there.
    for (int piece = 1; piece <= 232; ++piece) {
        intervals.push_back(tk.timerInterval);
        // Each iteration is meant to bring one piece down and settle it, so one recorded interval
        // stands for one piece.
        press(KeyDown);
        tick();
        setRows(20, emptyRows(20)); // keep the well from filling up
    }
    // No message means no game over, so every iteration really brought in a new piece.
    ASSERT_TRUE(tk.messages.empty());
    EXPECT_EQ(intervals[0], 250);
    EXPECT_EQ(intervals[1], 249);
    EXPECT_EQ(intervals[229], 21);
    EXPECT_EQ(intervals[230], 20);
    EXPECT_EQ(intervals[231], 20);
}

struct SpeedFloorCase {
    std::int16_t before, after;
};

TEST_F(Tick, SettlingLowersTheSpeedByOneButNeverBelowTwenty) {
    // 21 reaches the floor, 20 stays on it, and 100 shows the ordinary step of one.
    const SpeedFloorCase cases[] = {{21, 20}, {20, 20}, {100, 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        load();
        game.Speed = c.before;
        tick();
        EXPECT_EQ(game.Speed, c.after);
        EXPECT_EQ(tk.timerInterval, c.before) << "the new piece falls at the pace from before the landing";
    }
}

TEST_F(Tick, APieceOnTheFloorSettlesOnlyOnTheFollowingTick) {
    load(3);
    placePiece(2, 1, 4, 3); // flat bar in row 2
    game.Score = 0;

    tick();
    EXPECT_EQ(game.CurType, 2) << "it still falls on the tick that brings it to row 1";
    EXPECT_EQ(game.PosY, 2);
    // The bar is drawn in row 1 in the toolkit cells but is not yet in Board.
    EXPECT_EQ(cells(2), (std::vector<std::string>{"..........", "...2222..."}));
    EXPECT_EQ(board(2), emptyRows(2));

    // This tick finds no room below row 1, so the bar settles with its colour kept on screen,
    // Score rises from 0 to 10, and the hook comes in at PosY 25.
    tick();
    EXPECT_EQ(board(2), (std::vector<std::string>{"..........", "...XXXX..."}));
    EXPECT_EQ(cells(2), (std::vector<std::string>{"..........", "...2222..."}));
    EXPECT_EQ(game.Score, 10);
    EXPECT_EQ(game.CurType, 3);
    EXPECT_EQ(game.PosY, 25);
}

struct LandingCase {
    const char* name;
    std::vector<std::string> settled; // rows 6..1
    bool settles;
};

TEST_F(Tick, APieceSettlesWhenAnyOneBlockStandsOnASettledBlock) {
    // The hook at PosX 4, PosY 6: column 5 row 6, column 6 rows 6, 5, 4.
    const LandingCase cases[] = {
        {"short arm on a block, long leg over a gap",
         {"..........", "....X.....", "..........", "..........", "..........", ".........."},
         true},
        {"long leg on a block",
         {"..........", "..........", "..........", ".....X....", "..........", ".........."},
         true},
        {"blocks only diagonally below",
         {"..........", "...X......", "..........", "......X...", "..........", ".........."},
         false},
        {"block under an empty place of the pattern",
         {"..........", "..........", "....X.....", "..........", "..........", ".........."},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(7);
        setRows(6, c.settled);
        placePiece(3, 1, 4, 6);
        const auto settled = board(6);
        tick();
        // The hook covers (5,6), (6,6), (6,5), (6,4); it settles if any of the cells below them
        // holds a settled block, and cells below empty places of the pattern do not count.
        if (c.settles) {
            auto expected = settled;
            // Index 0 is row 6, so [0][4], [0][5], [1][5] and [2][5] are the hook's four blocks
            // written into Board.
            expected[0][4] = expected[0][5] = expected[1][5] = expected[2][5] = 'X';
            EXPECT_EQ(board(6), expected);
            EXPECT_EQ(game.CurType, 7);
            EXPECT_EQ(game.PosY, 25);
        } else {
            EXPECT_EQ(board(6), settled);
            EXPECT_EQ(game.CurType, 3);
            // A free piece just steps down one row, from PosY 6 to 5.
            EXPECT_EQ(game.PosY, 5);
        }
    }
}

struct EraseCase {
    const char* name;
    int type, state;
    std::vector<std::string> picture;
    std::vector<Cell> whitened; // at PosX 4, PosY 20
};

TEST_F(Tick, MovingDownWhitensOnlyTheCellsNoBlockMovesInto) {
    const EraseCase cases[] = {
        {"upright bar", 2, 2, {".X..", ".X..", ".X..", ".X.."}, {{5, 20}}},
        {"flat bar", 2, 1, {"....", "XXXX", "....", "...."}, {{4, 19}, {5, 19}, {6, 19}, {7, 19}}},
        {"tee", 5, 1, {"..X.", ".XX.", "..X.", "...."}, {{5, 19}, {6, 20}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        placePiece(c.type, c.state, 4, 20);
        forgetCalls();
        tick();
        const auto now = placesOf(c.picture, 4, 19);
        // A cell is whitened only if no block of the lowered piece covers it, e.g. the tee leaves
        // (6,20) and (5,19) but still covers (6,19) and (6,18).
        EXPECT_EQ(paintedIn(White), c.whitened);
        // All four new cells are painted, including those the piece already covered.
        EXPECT_EQ(paintedIn(game.CurColor), now);
        // Rows 14 to 21 cover the piece before and after the fall, so any stray paint nearby shows
        // up.
        for (int row = 14; row <= 21; ++row)
            for (int column = 1; column <= 10; ++column) {
                const bool block = std::find(now.begin(), now.end(), Cell{column, row}) != now.end();
                EXPECT_EQ(tk.board.fill[coor(column, row)], block ? game.CurColor : White)
                    << Cell{column, row};
            }
    }
}

struct GameOverCase {
    const char* name;
    std::string row24;            // settled blocks under the incoming tee
    std::vector<std::string> top; // rows 25..23 afterwards
    std::vector<Cell> paintedTee; // cells painted in the tee's colour
    std::vector<std::string> calls;
};

TEST_F(Tick, ANewPieceDrawnOverAnotherColourEndsTheGame) {
    // The tee comes in at PosX 4; its blocks are visited (5,24), (6,25), (6,24), (6,23).
    const GameOverCase cases[] = {
        {"third block on another colour",
         ".....4....",
         {".....5....", "....54....", ".........."},
         {{5, 24}, {6, 25}},
         {"caption 460", "message Your score was 460", "unload"}},
        {"third block on the tee's own colour",
         ".....5....",
         {".....5....", "....55....", ".....5...."},
         {{5, 24}, {6, 23}, {6, 24}, {6, 25}},
         {"caption 460"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(5);
        // 450 plus 10 for settling the empty start-up piece gives the 460 in the caption and
        // message.
        game.Score = 450;
        setRows(24, {c.row24});
        forgetCalls();
        tick();
        EXPECT_EQ(cells(25, 23), c.top);
        // Painting stops at the first block that finds another colour under it, so in the first
        // case (6,24) and (6,23) are never drawn in the tee's colour.
        EXPECT_EQ(paintedIn(13107400), c.paintedTee);
        EXPECT_EQ(tk.calls, c.calls);
        // Clears the unload flag set by the first case before the next case reloads.
        tk.unloaded = false;
    }
}

} // namespace
} // namespace game::testing
