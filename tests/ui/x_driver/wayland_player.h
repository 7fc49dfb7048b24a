// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
// SPDX-License-Identifier: MIT

// The game on a Wayland compositor nested in the X server, as a player meets
// it: real keys and pointer through XTEST, which the compositor passes on to
// the game, and what the compositor shows, read from the pixels of its window.

#pragma once

#include "driver_core.h"
#include "picture.h"

#include <X11/keysym.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

namespace xdriver {

// The game window's background, and the face of Qt's boxes and title bars.
constexpr std::uint32_t GameBackground = 0x303961;
constexpr std::uint32_t BoxFace = 0xefefef;
// The well inside the game window's client area, and its cell pitch.
constexpr Box Well{8, 5, 164, 402};
constexpr int CellPitch = 16;
// Qt's Wayland title bar clips its title to the bar between the icon and the buttons.
constexpr int TitleClipLeft = 3 + 5 + 22 + 5;
constexpr int TitleClipRight = 3 * 18 + 2 * 5 + 8 + 5;
constexpr int TitleBarHeight = 30;
// The middle of its maximise button, from the right edge of the client area:
// the 3 px frame, 8 px margin, the close button and 5 px, half a button.
constexpr int MaximiseFromRight = -1 - 3 + 8 + 18 + 5 + 9;

class WaylandPlayer {
public:
    // titleBarsByCompositor: the compositor draws the title bars (KWin), not Qt.
    WaylandPlayer(Display* display, Window output, Clock::time_point deadline, bool titleBarsByCompositor)
        : display_(display), output_(output), deadline_(deadline),
          titleBarsByCompositor_(titleBarsByCompositor) {}

    Picture grab() const;
    void press(KeySym key) const;
    // Keys held down together, then let go.
    void pressChord(std::initializer_list<KeySym> chord) const;
    void pointAt(int x, int y) const;
    void button(bool down) const;
    void click(int x, int y, int times = 1) const;
    int rootX(int x) const { return rootOf(x, 0).first; }
    int rootY(int y) const { return rootOf(0, y).second; }

    // Waits, grabbing again and again, until done holds for a picture. The
    // bound is generous: a compositor on a loaded machine paints late.
    bool waitFor(const char* what, const std::function<bool(const Picture&)>& done,
                 int milliseconds = 10000) const;

    // The game window appears with its first piece in the well.
    bool waitForTheGame();
    // Left moves the falling piece a column, and Up turns one.
    bool movesAndTurns();
    bool boxOpensWithItsTitle(const Picture& before);
    // P holds the game under its box for a while.
    bool holdsUnderTheBox();
    bool boxCloses();
    // Return answers the box, and the game goes on.
    bool goesOnAfterTheBox();
    bool isPieceFalling(int milliseconds);
    // After request, which asks to maximise the open box, the box is its own
    // size again, not a screen-sized box. A compositor answers within moments;
    // the second given to it is what a player waits before deciding it did nothing.
    bool boxKeepsItsSize(const char* how, const std::function<void()>& request) const;
    bool isShownAs(const char* what, bool maximised);
    // Down drops each piece until the well is full and the final-score box
    // opens, which Return answers.
    bool playsToTheEnd();

    // The right edge of the game window's client area: its top row is its
    // background from edge to edge, maximised or not.
    int clientRight(const Picture& picture) const;
    Box blocks(const Picture& picture, int bottom = Well.bottom) const;
    static long countFace(const Picture& picture);

    const Box& game() const { return game_; }
    const Box& box() const { return box_; }

private:
    std::pair<int, int> rootOf(int x, int y) const;
    static Box gameArea(const Picture& picture);
    static Box newFace(const Picture& before, const Picture& now);
    const char* clippedTitle(const Picture& shown, Box& title, int& roomLeft, int& roomRight) const;
    const char* elidedTitle(const Picture& shown, Box& title, int& roomLeft, int& roomRight) const;

    Display* display_;
    Window output_;
    Clock::time_point deadline_;
    bool titleBarsByCompositor_;
    Box game_;
    long faceBefore_ = 0;
    Box box_;
};

// The modes on the compositors, one file each.
int playOnWeston(WaylandPlayer& player, Display* display);
int playOnDesktop(WaylandPlayer& player, bool kwin, const char* boxCheck);

} // namespace xdriver
