// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Keys and the pointer as a player's hands give them to a Wayland compositor
// nested in the X server: real events through XTEST, which the compositor
// passes on to the window it shows focused. Places are in the compositor's
// window.

#pragma once

#include <X11/Xlib.h>

#include <initializer_list>
#include <utility>

namespace desktop_driver {

class XTestInput {
public:
    XTestInput(Display* display, Window output) : display_(display), output_(output) {}

    void press(KeySym key) const;
    // Keys held down together, then let go.
    void pressChord(std::initializer_list<KeySym> chord) const;
    // The pointer comes in from outside the window and rests at x, y.
    void pointAt(int x, int y) const;
    // The pointer moves on to x, y, with a button held or not.
    void moveTo(int x, int y) const;
    void button(bool down) const;
    void click(int x, int y, int times = 1) const;

private:
    std::pair<int, int> rootOf(int x, int y) const;

    Display* display_;
    Window output_;
};

} // namespace desktop_driver
