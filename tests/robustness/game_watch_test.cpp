// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "dropla.h"
#include "game_watch.h"
#include "pieces.h"
#include "recording_toolkit.h"

#include <gtest/gtest.h>

#include <functional>

namespace robustness {
namespace {

using game::Block;
using game::Catalogue;
using game::coor;
using game::Dropla;
using FakeToolkit = game::testing::FakeToolkit;

// A watch that cannot fail proves nothing: each case breaks one rule in a
// game in mid-fall and expects the watch to name it.
struct Fault {
    const char* what;
    // Runs after the game's tick and before the watch sees it, so the damage reaches the watch in
    // that tick's report.
    std::function<void(Dropla&, FakeToolkit&)> apply;
    const char* named; // part of the watch's report
};

// A hook falling in the middle of the well, a bar next, every event so far
// seen by the watch.
struct MidFall {
    FakeToolkit tk;
    Dropla game{tk};
    GameWatch watch;

    // The two fractions settle the first two random draws, so the first piece is type 3 and the
    // one after it type 2.
    MidFall() {
        tk.game = &game;
        tk.fractions = {FakeToolkit::fractionFor(3), FakeToolkit::fractionFor(2)};
        game.Form_Load();
        EXPECT_EQ(watch.loaded(game, shownBy(tk)), std::nullopt);
        // The first tick brings the piece in with PosY 25; four more bring it to 21, still in
        // mid-fall.
        for (int tick = 0; tick < 5; ++tick) {
            game.Timer1_Timer();
            EXPECT_EQ(watch.after({{Event::Tick}}, game, shownBy(tk), tk.unloaded), std::nullopt);
        }
        EXPECT_EQ(game.CurType, 3);
    }

    // The watch predicts from the undamaged state before this tick, so the fault shows as a
    // difference or a broken rule.
    std::optional<std::string> tickWith(const Fault& fault) {
        game.Timer1_Timer();
        fault.apply(game, tk);
        return watch.after({{Event::Tick}}, game, shownBy(tk), tk.unloaded);
    }
};

TEST(GameWatch, AcceptsPlayThatKeepsTheRules) {
    MidFall m;
    auto& tk = m.tk;
    auto& game = m.game;
    auto& watch = m.watch;
    // Key 65 is no game key and must change nothing; the drop settles the piece and the tick
    // brings the next one, the second landing after the first piece's arrival.
    for (const Event event :
         {Event{Event::Key, game::KeyUp}, Event{Event::Key, game::KeyLeft}, Event{Event::SpeedClick, 0},
          Event{Event::Key, 65}, Event{Event::Key, game::KeyDown}, Event{Event::Tick}}) {
        if (event.kind == Event::Tick) game.Timer1_Timer();
        if (event.kind == Event::Key) game.Form_KeyDown(static_cast<std::int16_t>(event.value), 1);
        if (event.kind == Event::SpeedClick) game.optSpeed_Click(static_cast<std::int16_t>(event.value));
        EXPECT_EQ(watch.after({event}, game, shownBy(tk), tk.unloaded), std::nullopt) << event.value;
    }
    EXPECT_EQ(watch.landings(), 2);
}

TEST(GameWatch, NamesEachBrokenRule) {
    // compare runs before the standing rules, so most faults are named by the first field that
    // differs, as in "Rot is 2"; coor(9, 2) is board cell 18.
    const Fault faults[] = {
        {"a stray value in the well", [](Dropla& g, auto&) { g.Board.set(3, 3, 1); }, "Board(3, 3)"},
        {"a block in Board's margin", [](Dropla& g, auto&) { g.Board.set(0, 4, Block); }, "Board(0, 4)"},
        {"a settled block nobody sees", [](Dropla& g, auto&) { g.Board.set(2, 1, Block); }, "Board(2, 1)"},
        {"a coloured cell with nothing in Board",
         [](auto&, FakeToolkit& t) { t.board.fill[coor(9, 2)] = Catalogue[5].colour; }, "board cell 18"},
        {"a cell in no piece's colour", [](auto&, FakeToolkit& t) { t.board.fill[0] = 12345; }, "cell 0"},
        {"a preview cell in the wrong colour",
         [](auto&, FakeToolkit& t) { t.preview.fill[11] = Catalogue[1].colour; }, "preview cell 11"},
        {"Score off by ten", [](Dropla& g, auto&) { g.Score += 10; }, "Score"},
        {"Speed below its floor", [](Dropla& g, auto&) { g.Speed = 19; }, "Speed"},
        {"the timer re-armed in flight", [](auto&, FakeToolkit& t) { t.timerInterval = 100; }, "interval"},
        {"Piece not the pattern of Rot", [](Dropla& g, auto&) { g.Rot = 2; }, "Rot"},
        {"the piece pushed out of the well", [](Dropla& g, auto&) { g.PosX = 9; }, "PosX"},
        {"a game that ends for nothing", [](auto&, FakeToolkit& t) { t.unloaded = true; }, "ended"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        // A fresh game for each case, so no fault carries into the next.
        MidFall m;
        const auto report = m.tickWith(fault);
        ASSERT_TRUE(report.has_value());
        EXPECT_NE(report->find(fault.named), std::string::npos) << *report;
    }
}

} // namespace
} // namespace robustness
