// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "rules_fixture.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using Sideways = RulesTest;

// Tests KeyLeft and KeyRight on a falling piece placed in rows 10 to 8. A refused move, off either
// side wall or onto a settled block, must leave every lasting field and cell as it was, which
// snapshot and expectUnchanged check. An allowed move shifts PosX by one, whitens the cells the
// piece leaves, paints the cells it enters in its colour and never writes the piece into Board.
// MoveCase and AllowedCase carry the settled rows, piece type, rotation state, position and key of
// each case.
struct MoveCase {
    const char* name;
    std::vector<std::string> settled; // rows 10, 9, 8
    int type, state, posX, posY;
    std::int16_t key;
};

TEST_F(Sideways, AMoveOutOfTheWellOrOntoASettledBlockIsRefused) {
    const std::vector<std::string> none{"..........", "..........", ".........."};
    // The hook at PosX 4, PosY 10 has blocks (5,10), (6,10), (6,9), (6,8).
    const MoveCase cases[] = {
        {"flat bar in column 1, Left", none, 2, 1, 1, 10, KeyLeft},
        {"one block of the zigzag in column 1, Left", none, 6, 2, 0, 10, KeyLeft},
        {"upright bar in column 10, Right", none, 2, 2, 9, 10, KeyRight},
        {"one block of the zigzag in column 10, Right", none, 6, 1, 8, 10, KeyRight},
        {"settled block left of the hook's arm",
         {"...X......", "..........", ".........."},
         3,
         1,
         4,
         10,
         KeyLeft},
        {"settled block tucked under the arm, left of the leg",
         {"..........", "....X.....", ".........."},
         3,
         1,
         4,
         10,
         KeyLeft},
        {"settled block right of the hook's foot",
         {"..........", "..........", "......X..."},
         3,
         1,
         4,
         10,
         KeyRight},
    };
    // The tucked-under case shows that every block is tested, not just the leftmost: the leg
    // moving left into (5,9) meets the block under the arm.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        // Fills rows 10, 9 and 8, top first, the rows the placed pieces occupy.
        setRows(10, c.settled);
        placePiece(c.type, c.state, c.posX, c.posY);
        // Clearing the record before the snapshot lets expectUnchanged demand that the press
        // painted no board cell.
        forgetCalls();
        const Snapshot before = snapshot();
        press(c.key);
        expectUnchanged(before);
    }
}

struct AllowedCase {
    const char* name;
    std::vector<std::string> settled; // rows 10, 9, 8
    int type, state, posX, posY;
    std::int16_t key;
    std::vector<Cell> whitened, coloured;
};

TEST_F(Sideways, AMoveWhitensTheCellsLeftBehindAndPaintsTheNewOnes) {
    const std::vector<std::string> none{"..........", "..........", ".........."};
    // A move paints all four new cells, even those already covered, and whitens only the vacated
    // ones; e.g. the flat bar going left whitens (7,9) and paints columns 3 to 6 of row 9.
    const AllowedCase cases[] = {
        {"flat bar left", none, 2, 1, 4, 10, KeyLeft, {{7, 9}}, {{3, 9}, {4, 9}, {5, 9}, {6, 9}}},
        {"upright bar right",
         none,
         2,
         2,
         4,
         10,
         KeyRight,
         {{5, 7}, {5, 8}, {5, 9}, {5, 10}},
         {{6, 7}, {6, 8}, {6, 9}, {6, 10}}},
        {"hook left past settled blocks diagonally below",
         {"..........", "...X......", "...X......"},
         3,
         1,
         4,
         10,
         KeyLeft,
         {{6, 8}, {6, 9}, {6, 10}},
         {{4, 10}, {5, 8}, {5, 9}, {5, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        setRows(10, c.settled);
        placePiece(c.type, c.state, c.posX, c.posY);
        // placePiece touches only toolkit cells, so this picture holds the settled blocks alone.
        const auto settled = board(25);
        forgetCalls();
        press(c.key);
        // One column less for KeyLeft, one more for KeyRight.
        EXPECT_EQ(game.PosX, c.posX + (c.key == KeyLeft ? -1 : 1));
        EXPECT_EQ(game.PosY, c.posY);
        EXPECT_EQ(paintedIn(White), c.whitened);
        EXPECT_EQ(paintedIn(game.CurColor), c.coloured);
        // Equal counts rule out a paint outside the listed cells and a cell painted twice.
        EXPECT_EQ(tk.paints.size(), c.whitened.size() + c.coloured.size());
        for (const Cell cell : c.whitened)
            EXPECT_EQ(tk.board.fill[coor(cell.column, cell.row)], White) << cell;
        for (const Cell cell : c.coloured)
            EXPECT_EQ(tk.board.fill[coor(cell.column, cell.row)], game.CurColor) << cell;
        EXPECT_EQ(board(25), settled);
    }
}

} // namespace
} // namespace game::testing
