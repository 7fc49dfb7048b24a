// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "rules_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace game::testing {
namespace {

using Rotation = RulesTest;

// Tests KeyUp on a falling piece of each turning type, 2 to 7. A turn must step to the next
// rotation state, repaint only the cells that differ between the two states, and come back to
// state 1 after a full cycle. A turn that would leave the well or overlap a settled block must
// change nothing and be tried again on the next press. rotationTable gives the expected picture
// for each state and statesOfType gives how many states a type cycles through. Each test places
// the piece with placePiece, clears the toolkit record with forgetCalls, presses the key and
// compares against pictures turned into well cells by placesOf.
struct StateCase {
    int type, state;
    std::vector<std::string> picture; // rows 1..4, top first
};

// Every rotation state of the turning pieces, as drawn on screen.
const StateCase rotationTable[] = {
    {2, 1, {"....", "XXXX", "....", "...."}}, {2, 2, {".X..", ".X..", ".X..", ".X.."}},
    {3, 1, {".XX.", "..X.", "..X.", "...."}}, {3, 2, {"...X", ".XXX", "....", "...."}},
    {3, 3, {".X..", ".X..", ".XX.", "...."}}, {3, 4, {".XXX", ".X..", "....", "...."}},
    {4, 1, {".XX.", ".X..", ".X..", "...."}}, {4, 2, {".XXX", "...X", "....", "...."}},
    {4, 3, {"..X.", "..X.", ".XX.", "...."}}, {4, 4, {".X..", ".XXX", "....", "...."}},
    {5, 1, {"..X.", ".XX.", "..X.", "...."}}, {5, 2, {"..X.", ".XXX", "....", "...."}},
    {5, 3, {".X..", ".XX.", ".X..", "...."}}, {5, 4, {".XXX", "..X.", "....", "...."}},
    {6, 1, {".X..", ".XX.", "..X.", "...."}}, {6, 2, {"..XX", ".XX.", "....", "...."}},
    {7, 1, {"..X.", ".XX.", ".X..", "...."}}, {7, 2, {".XX.", "..XX", "....", "...."}},
};

// Type 1 has no entry, so it is never turned here, and at() on it would throw.
const std::map<int, int> statesOfType{{2, 2}, {3, 4}, {4, 4}, {5, 4}, {6, 2}, {7, 2}};

const std::vector<std::string>& pictureOf(int type, int state) {
    for (const auto& c : rotationTable)
        if (c.type == type && c.state == state) return c.picture;
    // Reached only if a requested state is absent from rotationTable, which makes such a gap fail
    // the test loudly.
    throw std::out_of_range("no such rotation state");
}

TEST_F(Rotation, EachTurnPaintsOnlyTheNewPlacesAndWhitensOnlyTheLeftOnes) {
    for (const auto& c : rotationTable) {
        // State n turns to n % count + 1, e.g. type 6 in state 2 goes to 2 % 2 + 1 = 1.
        const int next = c.state % statesOfType.at(c.type) + 1;
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " state " << c.state << " to " << next);
        load();
        placePiece(c.type, c.state, 4, 15);
        // Both lists are sorted well cells, which without() needs for its set differences.
        const auto before = placesOf(c.picture, 4, 15);
        const auto after = placesOf(pictureOf(c.type, next), 4, 15);
        forgetCalls();
        press(KeyUp);
        EXPECT_EQ(game.Rot, next);
        EXPECT_EQ(pattern(game.Piece), pictureOf(c.type, next));
        // Cells covered by both states are neither repainted nor whitened; the count check below
        // also catches a cell painted twice, which paintedIn's de-duplication would hide.
        EXPECT_EQ(paintedIn(game.CurColor), without(after, before));
        EXPECT_EQ(paintedIn(White), without(before, after));
        EXPECT_EQ(tk.paints.size(), without(after, before).size() + without(before, after).size());
        for (const Cell cell : after)
            EXPECT_EQ(tk.board.fill[coor(cell.column, cell.row)], game.CurColor) << cell;
        // The falling piece lives only in the toolkit cells; a turn must never write it into
        // Board.
        EXPECT_EQ(board(25), std::vector<std::string>(25, ".........."));
    }
}

TEST_F(Rotation, TurningThroughEveryStateComesBackToTheSpawnPattern) {
    for (const auto& [type, states] : statesOfType) {
        SCOPED_TRACE(type);
        load();
        placePiece(type, 1, 4, 15);
        // The colours drawn for the spawn state, to compare once the cycle is complete.
        const auto shown = cells(25);
        for (int turn = 1; turn < states; ++turn) {
            press(KeyUp);
            EXPECT_EQ(game.Rot, turn + 1);
        }
        // After states - 1 presses the piece is in its last state, so this press must wrap to 1.
        press(KeyUp);
        EXPECT_EQ(game.Rot, 1);
        EXPECT_EQ(pattern(game.Piece), pictureOf(type, 1));
        EXPECT_EQ(cells(25), shown);
    }
}

TEST_F(Rotation, TheHookJustInTurnsIntoItsSecondState) {
    load();
    placePiece(3, 1, 4, 25);
    forgetCalls();
    press(KeyUp);
    // State 1 covers (5,25), (6,25), (6,24), (6,23) and state 2 covers (7,25), (5,24), (6,24),
    // (7,24), so only the cells of one state and not the other are painted or whitened.
    EXPECT_EQ(paintedIn(38655), (std::vector<Cell>{{5, 24}, {7, 24}, {7, 25}}));
    EXPECT_EQ(paintedIn(White), (std::vector<Cell>{{5, 25}, {6, 23}, {6, 25}}));
    // (6,24) belongs to both states, so the turn must not send it to the board at all.
    EXPECT_EQ(std::count(tk.boardPaints.begin(), tk.boardPaints.end(), coor(6, 24)), 0);
    EXPECT_EQ(cells(25, 23), (std::vector<std::string>{"......3...", "....333...", ".........."}));
    EXPECT_EQ(game.Rot, 2);
    EXPECT_EQ(pattern(game.Piece), (std::vector<std::string>{"...X", ".XXX", "....", "...."}));
}

struct RefusedCase {
    const char* name;
    std::vector<std::string> settled; // rows 15..12
    int type, state, posX, posY;
    std::int16_t tried;
};

TEST_F(Rotation, ATurnThatDoesNotFitChangesNothingAndIsTriedAgain) {
    const std::vector<std::string> none(4, "..........");
    // tried is the state NewRot should hold after the refusal; e.g. the hook at PosX 4, PosY 15
    // would need (7,14) in state 2, where the settled block in row 14 sits.
    const RefusedCase cases[] = {
        {"upright bar in column 1", none, 2, 2, 0, 15, 1},
        {"upright bar in column 10", none, 2, 2, 9, 15, 1},
        {"hook in state 2 on the floor", none, 3, 2, 4, 2, 3},
        {"settled block where the hook would turn to",
         {"..........", "......X...", "..........", ".........."},
         3,
         1,
         4,
         15,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        setRows(15, c.settled);
        placePiece(c.type, c.state, c.posX, c.posY);
        forgetCalls();
        const Snapshot before = snapshot();
        // A second identical press must be refused in the same way, so a refusal leaves nothing
        // behind that changes the next attempt.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            SCOPED_TRACE(attempt);
            press(KeyUp);
            expectUnchanged(before);
            // NewRot is scratch state outside the Snapshot, so it holds the tried state even
            // though the turn is refused.
            EXPECT_EQ(game.NewRot, c.tried);
        }
    }
}

struct RetryCase {
    const char* name;
    std::vector<std::string> settled; // rows 15..12
    std::int16_t move;                // a key, or 0 for a tick
    std::vector<Cell> turned;
};

TEST_F(Rotation, ARefusedTurnHappensOnceThePieceHasMovedToWhereItFits) {
    // The hook at PosX 4, PosY 15 in state 1.
    const RetryCase cases[] = {
        {"moved left",
         {"..........", "......X...", "..........", ".........."},
         KeyLeft,
         {{4, 14}, {5, 14}, {6, 14}, {6, 15}}},
        {"moved down",
         {"......X...", "..........", "..........", ".........."},
         0,
         {{5, 13}, {6, 13}, {7, 13}, {7, 14}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        setRows(15, c.settled);
        placePiece(3, 1, 4, 15);
        // The first press must be refused; ASSERT stops the case if the setup already lets the
        // turn through.
        press(KeyUp);
        ASSERT_EQ(game.Rot, 1);
        // Moving left or down one row clears the blocked cell: e.g. after the tick the hook is at
        // PosY 14 and state 2 needs (7,14), (5,13), (6,13), (7,13).
        if (c.move == 0)
            tick();
        else
            press(c.move);
        press(KeyUp);
        EXPECT_EQ(game.Rot, 2);
        EXPECT_EQ(pieceCells(), c.turned);
        // 38655 is the hook's catalogue colour.
        for (const Cell cell : c.turned) EXPECT_EQ(tk.board.fill[coor(cell.column, cell.row)], 38655) << cell;
    }
}

struct FitCase {
    const char* name;
    std::vector<std::string> settled; // rows 4..1
    int type, state, posX, posY;
    std::int16_t rotated;
    std::vector<Cell> turned;
};

TEST_F(Rotation, ATurnFitsWhereverOnlyThePiecesOwnBlocksAreInTheWay) {
    const FitCase cases[] = {
        {"hook boxed in by settled blocks",
         {"XXXX...XXX", "XXXX...XXX", "XXXXX.XXXX", "XXXXXXXXXX"},
         3,
         1,
         4,
         4,
         2,
         {{5, 3}, {6, 3}, {7, 3}, {7, 4}}},
        {"upright bar in column 2 turns flat against the wall",
         {"..........", "..........", "..........", ".........."},
         2,
         2,
         1,
         4,
         1,
         {{1, 3}, {2, 3}, {3, 3}, {4, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        setRows(4, c.settled);
        // The boxed-in hook turns into (6,3), a cell it already covers; since the falling piece is
        // not in Board, only settled blocks count as obstacles.
        placePiece(c.type, c.state, c.posX, c.posY);
        // board(4) holds only settled blocks, so an unchanged picture shows the turn wrote nothing
        // into Board.
        const auto settled = board(4);
        press(KeyUp);
        EXPECT_EQ(game.Rot, c.rotated);
        EXPECT_EQ(pieceCells(), c.turned);
        EXPECT_EQ(board(4), settled);
    }
}

} // namespace
} // namespace game::testing
