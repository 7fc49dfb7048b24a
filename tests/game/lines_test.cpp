// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "rules_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace game::testing {
namespace {

using CheckLines = RulesTest;

// The largest score, for the cases where adding points would go past the 32-bit range.
constexpr std::int32_t MaxScore = std::numeric_limits<std::int32_t>::max();

// Pictures hold one string per row, top first, with a digit for a coloured cell and a dot for an
// empty one.
struct LinesCase {
    const char* name;
    int top; // the pictures show rows top..top - size + 1; the rest of the well is empty
    std::vector<std::string> before, after;
    std::int32_t scoreBefore, scoreAfter;
    std::vector<std::string> calls;
};

// Board as the after picture implies it: every coloured cell a settled block.
std::vector<std::string> blocksOf(std::vector<std::string> picture) {
    // Every mark other than a dot becomes X, since Board records that a block is there but not its
    // colour.
    for (auto& row : picture)
        for (char& mark : row)
            if (mark != '.') mark = 'X';
    return picture;
}

TEST_F(CheckLines, ScoresThePieceAndRemovesEveryFullRow) {
    // Each call adds 10 for the piece, then 150 for each full row, so 0 becomes 160 after one row
    // and 610 after four. At the top of the range an addition is skipped: MaxScore - 100 reaches
    // MaxScore - 90, the 150 is dropped and the caption repeats, while MaxScore - 5 cannot even
    // take the 10.
    const LinesCase cases[] = {
        {"one full row",
         3,
         {"...3......", "..2.......", "1111111111"},
         {"..........", "...3......", "..2......."},
         0,
         160,
         {"caption 10", "focus form", "caption 160"}},
        {"four full rows",
         5,
         {"....5.....", "1111111111", "2222222222", "3333333333", "4444444444"},
         {"..........", "..........", "..........", "..........", "....5....."},
         0,
         610,
         {"caption 10", "focus form", "caption 160", "focus form", "caption 310", "focus form", "caption 460",
          "focus form", "caption 610"}},
        {"two full rows with a partial row between",
         5,
         {"......6...", ".7........", "1111111111", "..2.......", "3333333333"},
         {"..........", "..........", "......6...", ".7........", "..2......."},
         40,
         350,
         {"caption 50", "focus form", "caption 200", "focus form", "caption 350"}},
        {"a row with one hole stays",
         2,
         {"....5.....", "11111.1111"},
         {"....5.....", "11111.1111"},
         0,
         10,
         {"caption 10"}},
        {"a full top row is removed once",
         25,
         {"1111111111", "..3......."},
         {"..........", "..3......."},
         0,
         160,
         {"caption 10", "focus form", "caption 160"}},
        {"blocks in the top row move down, not copied",
         25,
         {"4.........", "..........", "...5......", "1111111111"},
         {"..........", "4.........", "..........", "...5......"},
         0,
         160,
         {"caption 10", "focus form", "caption 160"}},
        {"an addition past the score's range is skipped",
         1,
         {"1111111111"},
         {".........."},
         MaxScore - 100,
         MaxScore - 90,
         {"caption 2147483557", "focus form", "caption 2147483557"}},
        {"no room even for the piece's points",
         1,
         {"....5....."},
         {"....5....."},
         MaxScore - 5,
         MaxScore - 5,
         {"caption 2147483642"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        setRows(c.top, c.before);
        game.Score = c.scoreBefore;
        forgetCalls();
        // CheckLines scans rows 25 down to 1, so a row that moves down into a removed row has
        // already been checked.
        game.CheckLines();
        // The lowest pictured row; for example, top 3 with three rows gives 1.
        const int bottom = c.top - static_cast<int>(c.after.size()) + 1;
        EXPECT_EQ(cells(c.top, bottom), c.after);
        EXPECT_EQ(board(c.top, bottom), blocksOf(c.after));
        // Every row outside the picture must stay empty, both on screen and in Board.
        for (int row = 1; row <= 25; ++row) {
            if (row >= bottom && row <= c.top) continue;
            EXPECT_EQ(cells(row, row).front(), "..........") << "row " << row;
            EXPECT_EQ(board(row, row).front(), "..........") << "row " << row;
        }
        EXPECT_EQ(game.Score, c.scoreAfter);
        // Each removed row adds one focus call and one caption, after the first caption for the
        // piece.
        EXPECT_EQ(tk.calls, c.calls);
    }
}

} // namespace
} // namespace game::testing
