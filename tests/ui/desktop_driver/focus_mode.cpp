// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// focus: the window gets the keyboard focus, as a window manager gives it to
// a window it has just mapped. Without one nothing else does.

#include "driver_core.h"

#include <cstdio>

namespace desktop_driver {

int takeFocus(Display* display, const std::string& title, Clock::time_point deadline) {
    const auto window = waitForWindow(display, title, deadline);
    if (!window) return 1;
    XSetInputFocus(display, *window, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    if (!waitForFocus(display, *window, deadline)) {
        std::fprintf(stderr, "desktop_driver: \"%s\" did not take the focus\n", title.c_str());
        return 1;
    }
    std::printf("desktop_driver: \"%s\" has the focus\n", title.c_str());
    return 0;
}

} // namespace desktop_driver
