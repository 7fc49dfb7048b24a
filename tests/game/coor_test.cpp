// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "rules_fixture.h"
#include "state.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

struct CoorCase {
    long long column, row, index;
};

TEST(Coor, MapsColumnAndRowToCellIndex) {
    const CoorCase cases[] = {
        {1, 1, 0},    {10, 1, 9}, {1, 25, 240}, {10, 25, 249}, // the corners of the well
        {11, 3, 30},  {0, 3, 19},                              // beside the well: real cells
        {5, 26, 254}, {5, 0, -6},                              // above and below: no cell
    };
    for (const auto& c : cases) EXPECT_EQ(coor(c.column, c.row), c.index) << c.column << "," << c.row;
}

TEST(BoardMatrix, LooksUpOutsideItsRangesFail) {
    BoardMatrix board;
    board.set(1, 4, Block); // column 11 row 3 would be this place if rows ran on
    board.set(3, 1, Block);
    EXPECT_EQ(board(11, 3), std::nullopt);
    EXPECT_EQ(board(3, 26), std::nullopt);
    EXPECT_EQ(board(-1, 3), std::nullopt);
    EXPECT_EQ(board(0, 0), Empty); // the margins exist
    board.set(11, 3, Block);       // a write outside is skipped
    board.set(3, 26, Block);
    EXPECT_EQ(board, [] {
        BoardMatrix expected;
        expected.set(1, 4, Block);
        expected.set(3, 1, Block);
        return expected;
    }());
}

} // namespace
} // namespace game::testing
