// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "rules_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace game::testing {
namespace {

// Tests what Form_Load and the speed buttons do. Form_Load must paint the whole well white, show
// only the next piece in the preview, clear leftover Board and NextPiece contents, leave the empty
// start-up piece above the well with Score -10, and seed the random source from the time of day.
// optSpeed_Click sets Speed for the next piece only. secondsSinceMidnightNow reads the local clock
// with POSIX localtime_r to bound the seed.
double secondsSinceMidnightNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

using StartUp = RulesTest;

TEST_F(StartUp, PaintsEveryBoardCellWhiteAndShowsOnlyTheNextPieceInThePreview) {
    load(3);
    for (int cell = 0; cell < game::BoardCells; ++cell) {
        SCOPED_TRACE(cellAt(cell));
        EXPECT_EQ(tk.board.fill[cell], 16777215);
        EXPECT_EQ(tk.board.border[cell], 16777215);
        EXPECT_TRUE(tk.board.solid[cell]);
    }
    for (int cell = 0; cell < 12; ++cell) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(tk.preview.border[cell], 14737632);
        EXPECT_TRUE(tk.preview.solid[cell]);
    }
    // Type 3's spawn rows 1 to 3 in its digit; row 4 is not part of the preview.
    EXPECT_EQ(preview(), (std::vector<std::string>{".33.", "..3.", "..3."}));
}

TEST_F(StartUp, ClearsTheWellAndTheNextPieceLeftFromBefore) {
    game.Board.set(1, 1, Block);
    game.Board.set(10, 25, Block);
    game.NextPiece.set(1, 4, Block); // no spawn pattern uses row 4
    load(2);
    // The blocks at (1,1) and (10,25) sit in opposite corners of the well, so both ends of Board
    // must be cleared.
    EXPECT_EQ(board(25), std::vector<std::string>(25, ".........."));
    // The stray row-4 block would still show here if the new pattern were only written over
    // NextPiece instead of clearing it first.
    EXPECT_EQ(pattern(game.NextPiece), (std::vector<std::string>{"....", "XXXX", "....", "...."}));
}

TEST_F(StartUp, LeavesTheEmptyStartUpPieceWaitingAboveTheWell) {
    load(5);
    // Score starts 10 below zero because the first tick settles the empty start-up piece and adds
    // 10.
    EXPECT_EQ(game.Score, -10);
    EXPECT_EQ(tk.scoreCaption, "0");
    EXPECT_TRUE(tk.captions.empty());
    EXPECT_EQ(game.Speed, 250);
    EXPECT_EQ(tk.timerInterval, 250);
    EXPECT_EQ(game.CurType, 0);
    EXPECT_EQ(game.CurColor, 0);
    EXPECT_EQ(pattern(game.Piece), std::vector<std::string>(4, "...."));
    EXPECT_EQ(game.PosX, 4);
    // Row 26 is one above the 25-row well.
    EXPECT_EQ(game.PosY, 26);
    EXPECT_EQ(game.Rot, 1);
    EXPECT_EQ(game.NextType, 5);
    EXPECT_EQ(game.NextColor, 13107400);
}

TEST_F(StartUp, SeedsTheRandomSourceWithTheTimeOfDay) {
    const double before = secondsSinceMidnightNow();
    load();
    // One second is added because tm_sec counts whole seconds while the seed may carry a fraction
    // of the current second.
    const double after = secondsSinceMidnightNow() + 1;
    EXPECT_GE(tk.seed, 0);
    EXPECT_LT(tk.seed, 86400);
    // Across midnight the clock wraps to 0 and after falls below before, so only the 0..86400
    // range is checked then.
    if (after > before) { // not across midnight
        EXPECT_GE(tk.seed, before);
        EXPECT_LT(tk.seed, after);
    }
}

TEST_F(StartUp, SelectsNoviceAndGivesTheFocusToPicture1) {
    load();
    // Index 1 is the button whose speed, 250, is the Speed Form_Load sets.
    EXPECT_EQ(tk.selectedSpeedButton, 1);
    EXPECT_EQ(tk.calls, (std::vector<std::string>{"focus Picture1"}));
}

struct SpeedCase {
    std::int16_t index;
    std::int16_t speed; // expected Speed; 333 = left as it was
};

TEST_F(StartUp, SpeedButtonsSetTheSpeedThatTheNextPieceGetsAsItsInterval) {
    const SpeedCase cases[] = {{0, 500}, {1, 250}, {2, 150}, {3, 100}, {-1, 333}, {4, 333}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        load();
        // Speed and timerInterval get different sentinels so the test can tell which one a click
        // changes.
        game.Speed = 333;
        tk.timerInterval = 777;
        forgetCalls();
        game.optSpeed_Click(c.index);
        EXPECT_EQ(game.Speed, c.speed);
        EXPECT_EQ(tk.timerInterval, 777) << "a click must not touch the running piece's pace";
        EXPECT_EQ(tk.calls, (std::vector<std::string>{"focus Picture1"}));
        // NewPiece copies Speed into the timer interval, so the clicked speed reaches the timer
        // only with the next piece.
        game.NewPiece();
        EXPECT_EQ(tk.timerInterval, c.speed);
    }
}

} // namespace
} // namespace game::testing
