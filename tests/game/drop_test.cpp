// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "rules_fixture.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using Drop = RulesTest;

// One drop: the settled rows 8..1, top first, with X for a block; the piece's type, turn state and
// position; and where it must come to rest.
struct DropCase {
    const char* name;
    std::vector<std::string> settled; // rows 8..1
    int type, state, posX, posY;
    std::int32_t restingPosY;
    std::vector<Cell> resting; // the piece's cells where it comes to rest
};

const std::vector<std::string> emptyWellBottom(8, "..........");

// Tracing a hook case: its arm lies in row PosY, so a block at column 5 row 6 stops it at PosY 7,
// and the leg then sits in rows 5..7, above the block at column 6 row 2.
TEST_F(Drop, LowersThePieceToWhereItFirstRestsAndFillsItIntoBoard) {
    // The hook at PosX 4: its arm in column 5, its leg three blocks down column 6.
    const DropCase cases[] = {
        {"flat bar onto the floor", emptyWellBottom, 2, 1, 4, 20, 2, {{4, 1}, {5, 1}, {6, 1}, {7, 1}}},
        {"hook whose arm meets a settled block first",
         {"..........", "..........", "....X.....", "..........", "..........", "..........", ".....X....",
          ".........."},
         3,
         1,
         4,
         20,
         7,
         {{5, 7}, {6, 5}, {6, 6}, {6, 7}}},
        {"hook whose leg meets a settled block first",
         {"..........", "..........", "..........", "..........", "..........", ".....X....", "..........",
          "....X....."},
         3,
         1,
         4,
         20,
         6,
         {{5, 6}, {6, 4}, {6, 5}, {6, 6}}},
        {"flat bar already on the floor", emptyWellBottom, 2, 1, 4, 2, 2, {{4, 1}, {5, 1}, {6, 1}, {7, 1}}},
        {"upright bar already on a settled block",
         {"..........", "..........", "..........", "..........", "....X.....", "..........", "..........",
          ".........."},
         2,
         2,
         4,
         8,
         8,
         {{5, 5}, {5, 6}, {5, 7}, {5, 8}}},
    };
    // Each case starts from a fresh load; the tick at the end brings in type 7.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(7);
        setRows(8, c.settled);
        placePiece(c.type, c.state, c.posX, c.posY);
        const auto start = pieceCells();
        const Colour colour = game.CurColor;
        std::vector<std::string> expectedBoard = board(8);
        // Row r of the well is picture index 8 - r, so a block in row 1 goes into the last string.
        for (const Cell cell : c.resting) expectedBoard.at(8 - cell.row).at(cell.column - 1) = 'X';
        // A known score shows that the drop itself adds nothing and that the tick adds the piece's
        // 10.
        game.Score = 100;
        forgetCalls();

        press(KeyDown);
        EXPECT_EQ(game.PosY, c.restingPosY);
        EXPECT_EQ(pieceCells(), c.resting);
        EXPECT_EQ(game.CurType, 0);
        EXPECT_EQ(board(8), expectedBoard);
        // Cells the piece left turn white, except where it already rested, since those are
        // repainted in its colour.
        for (const Cell cell : start)
            EXPECT_EQ(tk.board.fill[coor(cell.column, cell.row)],
                      std::find(c.resting.begin(), c.resting.end(), cell) == c.resting.end() ? White : colour)
                << cell;
        for (const Cell cell : c.resting)
            EXPECT_EQ(tk.board.fill[coor(cell.column, cell.row)], colour) << cell;
        // Whitened where it stood, shown where it rests, nothing painted on the way down.
        ASSERT_EQ(tk.paints.size(), 8u);
        std::vector<Cell> cleared, shown;
        for (std::size_t n = 0; n < 4; ++n) {
            EXPECT_EQ(tk.paints[n].colour, White);
            EXPECT_EQ(tk.paints[n + 4].colour, colour);
            cleared.push_back(cellAt(tk.paints[n].cell));
            shown.push_back(cellAt(tk.paints[n + 4].cell));
        }
        // Only the two sets of cells are compared, not the order of the paints within each half.
        std::sort(cleared.begin(), cleared.end());
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(cleared, start);
        EXPECT_EQ(shown, c.resting);
        EXPECT_EQ(game.Score, 100);
        EXPECT_TRUE(tk.calls.empty());

        const auto shownBeforeTick = cells(8);
        // The tick finds CurType 0, scores the piece, brings in the next one at PosY 25, far above
        // rows 1..8, and removes no row, so there is no focus call.
        tick();
        EXPECT_EQ(game.Score, 110);
        EXPECT_EQ(tk.calls, (std::vector<std::string>{"caption 110"}));
        EXPECT_EQ(board(8), expectedBoard);
        EXPECT_EQ(cells(8), shownBeforeTick);
        EXPECT_EQ(game.CurType, 7);
        EXPECT_EQ(game.PosY, 25);
    }
}

} // namespace
} // namespace game::testing
