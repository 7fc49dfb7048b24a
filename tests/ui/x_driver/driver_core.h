// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
// SPDX-License-Identifier: MIT

// What the driver's modes share: waiting for windows and the focus, and keys
// sent the way a desktop or a keyboard sends them.

#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace xdriver {

using Clock = std::chrono::steady_clock;

std::optional<Window> waitForWindow(Display* display, const std::string& title, Clock::time_point deadline);
bool waitUntilGone(Display* display, const std::string& title, Clock::time_point deadline);
bool waitForFocus(Display* display, Window window, Clock::time_point deadline);

// A key sent to window as an event of its own, past the server's keymap.
void sendKey(Display* display, Window window, KeySym key);

bool hasXTest(Display* display);

// The modes, one file each.
int close(Display* display, const std::string& title, Clock::time_point deadline);
int focus(Display* display, const std::string& title, Clock::time_point deadline);
int play(Display* display, const std::string& title, const std::string& boxTitle, Clock::time_point deadline);
int keys(Display* display, const std::string& title, const std::string& boxTitle,
         const std::vector<std::string>& presses, Clock::time_point deadline);
int wayland(Display* display, const std::string& compositor, const std::string& title,
            Clock::time_point deadline, const char* boxCheck);

} // namespace xdriver
