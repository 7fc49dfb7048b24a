// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The game on a Wayland compositor nested in the X server, as a player meets
// it: the steps the scenarios are made of, each done with a player's hands
// (xtest_input.h) and checked by what the compositor shows (screen_reading.h).

#pragma once

#include "screen_reading.h"
#include "xtest_input.h"

#include <functional>

namespace desktop_driver {

class WaylandPlayer {
public:
    // titleBarsByCompositor: the compositor draws the title bars (KWin), not Qt.
    WaylandPlayer(Display* display, Window output, Clock::time_point deadline, bool titleBarsByCompositor)
        : input_(display, output), screen_(display, output, deadline), deadline_(deadline),
          titleBarsByCompositor_(titleBarsByCompositor) {}

    const XTestInput& input() const { return input_; }
    const CompositorScreen& screen() const { return screen_; }
    // The game window's client area and the last box seen, in the compositor's window.
    const Box& game() const { return game_; }
    const Box& box() const { return box_; }

    // The game window appears with its first piece in the well.
    bool waitForTheGame();
    // Left moves the falling piece a column, and Up turns one.
    bool movesAndTurns();
    // P holds the game under its box for a while.
    bool holdsUnderTheBox();
    bool boxCloses();
    // Return answers the box, and the game goes on.
    bool goesOnAfterTheBox();
    // After request, which asks to maximise the open box, the box is its own
    // size again, not a screen-sized box. A compositor answers within moments;
    // the second given to it is what a player waits before deciding it did nothing.
    bool boxKeepsItsSize(const char* how, const std::function<void()>& request) const;
    // The game window is shown maximised or not, and found again where it is now.
    bool isShownAs(const char* what, bool maximised);
    // Down drops each piece until the well is full and the final-score box
    // opens, which Return answers.
    bool playsToTheEnd();

private:
    bool boxOpensWithItsTitle(const Picture& before);
    bool isPieceFalling(int milliseconds);

    XTestInput input_;
    CompositorScreen screen_;
    Clock::time_point deadline_;
    bool titleBarsByCompositor_;
    Box game_;
    long faceBefore_ = 0;
    Box box_;
};

// The scenarios, one file each.
int playOnWeston(WaylandPlayer& player);
int playOnMutterOrKwin(WaylandPlayer& player, bool kwin, const char* boxCheck);

} // namespace desktop_driver
