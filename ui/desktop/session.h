// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "display_guard.h"
#include "wayland_maximise.h"
#include "xcb_shared_memory.h"

#include <QApplication>

namespace ui {

// The program around its window, from the display opening to the exit, in
// the one order that works on every desktop. The game, its start-up
// benchmark, its screenshot tool and its leak check all start through it, so
// that each runs the program the player starts.
class Session {
public:
    // Opens the display, names the program and readies its fonts: the
    // window can be built next.
    Session(int& argc, char** argv);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs until the last window has closed, and returns the program's status.
    int run();

private:
    // Set before the application opens the display and lifted once it has.
    DisplayGuard displayGuard_;
    NoXcbSharedMemory noSharedMemory_;
    QApplication application_;
    // Watches every window the program shows, from the first on.
    WaylandMaximise maximise_;
};

} // namespace ui
