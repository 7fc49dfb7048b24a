// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "rules_fixture.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using Keys = RulesTest;

// Modifier bits, combined with | for several at once; each game key must act the same whatever
// they are.
constexpr std::int16_t NoModifier = 0, Shift = 1, Ctrl = 2;

// The state expected after one key press, and the toolkit calls that press must make.
struct KeyCase {
    const char* name;
    std::int16_t key, shift;
    std::int32_t posX, posY;
    std::int16_t rot, curType;
    std::vector<std::string> calls;
};

// Up turns the hook to state 2, and Left and Right shift PosX by one. Down drops it until pattern
// row 3 reaches row 1, at PosY 3, where it settles and CurType becomes 0.
TEST_F(Keys, EachGameKeyRunsItsCommandWhateverTheModifiers) {
    // The hook stands at PosX 4, PosY 20 in state 1; its lowest block is in pattern row 3.
    const KeyCase cases[] = {
        {"P", KeyP, NoModifier, 4, 20, 1, 3, {"message Pause"}},
        {"Up", KeyUp, NoModifier, 4, 20, 2, 3, {}},
        {"Left", KeyLeft, NoModifier, 3, 20, 1, 3, {}},
        {"Right", KeyRight, NoModifier, 5, 20, 1, 3, {}},
        {"Down", KeyDown, NoModifier, 4, 3, 1, 0, {}},
        {"Shift+P", KeyP, Shift, 4, 20, 1, 3, {"message Pause"}},
        {"Shift+Up", KeyUp, Shift, 4, 20, 2, 3, {}},
        {"Ctrl+Left", KeyLeft, Ctrl, 3, 20, 1, 3, {}},
        {"Shift+Right", KeyRight, Shift, 5, 20, 1, 3, {}},
        {"Ctrl+Down", KeyDown, Ctrl, 4, 3, 1, 0, {}},
        {"Ctrl+Shift+Left", KeyLeft, Shift | Ctrl, 3, 20, 1, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        placePiece(3, 1, 4, 20);
        forgetCalls();
        press(c.key, c.shift);
        EXPECT_EQ(game.PosX, c.posX);
        EXPECT_EQ(game.PosY, c.posY);
        EXPECT_EQ(game.Rot, c.rot);
        EXPECT_EQ(game.CurType, c.curType);
        EXPECT_EQ(tk.calls, c.calls);
    }
}

// The first tick brings in a piece, so the pause is tested with the game under way, not straight
// after start-up.
TEST_F(Keys, PauseShowsOneBoxAndChangesNothing) {
    load(5);
    tick();
    placePiece(3, 1, 4, 20);
    forgetCalls();
    const Snapshot before = snapshot();
    press(KeyP);
    expectUnchanged(before);
    EXPECT_EQ(tk.calls, (std::vector<std::string>{"message Pause"}));
}

TEST_F(Keys, OtherKeysDoNothing) {
    // Key codes that are not game keys, including 0 and a negative value.
    const std::int16_t others[] = {0, 13, 16, 17, 32, 36, 41, 65, 79, 81, 112, -1};
    for (const std::int16_t key : others) {
        SCOPED_TRACE(key);
        load();
        placePiece(3, 1, 4, 20);
        forgetCalls();
        const Snapshot before = snapshot();
        press(key);
        expectUnchanged(before);
        EXPECT_TRUE(tk.calls.empty());
    }
}

// The states in which a key has no piece it can act on.
enum class Situation {
    Square,           // the square falling at PosX 4, PosY 20
    AfterDrop,        // the upright bar dropped, the tick not come yet
    BeforeFirstPiece, // straight after start-up
};

struct IdleCase {
    const char* name;
    Situation situation;
    std::int16_t key;
};

TEST_F(Keys, KeysThatHaveNothingToActOnDoNothing) {
    const IdleCase cases[] = {
        {"Up on the square", Situation::Square, KeyUp},
        {"Up after a drop", Situation::AfterDrop, KeyUp},
        {"Down after a drop", Situation::AfterDrop, KeyDown},
        {"Left after a drop", Situation::AfterDrop, KeyLeft},
        {"Right after a drop", Situation::AfterDrop, KeyRight},
        {"Up before the first piece", Situation::BeforeFirstPiece, KeyUp},
        {"Down before the first piece", Situation::BeforeFirstPiece, KeyDown},
        {"Left before the first piece", Situation::BeforeFirstPiece, KeyLeft},
        {"Right before the first piece", Situation::BeforeFirstPiece, KeyRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        // The square never turns, so Up on it must leave everything as it was.
        if (c.situation == Situation::Square) placePiece(1, 1, 4, 20);
        if (c.situation == Situation::AfterDrop) {
            // The upright bar dropped from PosY 20 settles at once; CurType stays 0 until the next
            // tick, so no piece is in play.
            placePiece(2, 2, 4, 20);
            press(KeyDown);
            // Without a settled drop, the case would be testing a falling piece instead.
            ASSERT_EQ(game.CurType, 0);
        }
        forgetCalls();
        const Snapshot before = snapshot();
        press(c.key);
        // Everything the snapshot recorded must match, and no toolkit call may be made.
        expectUnchanged(before);
        EXPECT_TRUE(tk.calls.empty());
    }
}

} // namespace
} // namespace game::testing
