// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Finding a program's windows on an X server, as the smoke tests' driver and
// the X11 benchmark both do.

#pragma once

#include <X11/Xlib.h>

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace desktop_driver {

// The UTF-8 title of window, or its older WM_NAME.
std::optional<std::string> titleOf(Display* display, Window window);

bool isViewable(Display* display, Window window);

// The first viewable window of the tree below the root that matches, a
// window before its children: with a window manager a program's window sits
// inside the manager's frame.
std::optional<Window> findWindow(Display* display, const std::function<bool(Window)>& matches);

std::optional<Window> findByTitle(Display* display, const std::string& title);

// The window that names pid as its owner in _NET_WM_PID.
std::optional<Window> findByPid(Display* display, pid_t pid);

} // namespace desktop_driver
