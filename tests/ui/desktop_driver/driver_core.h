// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// What the driver's modes share: waiting for windows and the focus, and keys
// sent the way a desktop or a keyboard sends them.

#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace desktop_driver {

using Clock = std::chrono::steady_clock;

std::optional<Window> waitForWindow(Display* display, const std::string& title, Clock::time_point deadline);
bool waitUntilGone(Display* display, const std::string& title, Clock::time_point deadline);
bool waitForFocus(Display* display, Window window, Clock::time_point deadline);

// A key sent to window as an event of its own, past the server's keymap.
void sendKey(Display* display, Window window, KeySym key);

bool hasXTest(Display* display);

// One step of the driver (a key, a click, what it waits to see), with the
// seconds since its first step, added to the file that DROPLA_DRIVER_STEPS
// names when that is set: a failing test shows their last ones.
[[gnu::format(printf, 1, 2)]] void step(const char* format, ...);

// The modes, one file each.
int closeWindow(Display* display, const std::string& title, Clock::time_point deadline);
int takeFocus(Display* display, const std::string& title, Clock::time_point deadline);
int playToTheEnd(Display* display, const std::string& title, const std::string& boxTitle,
                 Clock::time_point deadline);
int typeKeys(Display* display, const std::string& title, const std::string& boxTitle,
             const std::vector<std::string>& presses, Clock::time_point deadline);
int playOnCompositor(Display* display, const std::string& compositor, const std::string& title,
                     Clock::time_point deadline, const char* boxCheck);

} // namespace desktop_driver
