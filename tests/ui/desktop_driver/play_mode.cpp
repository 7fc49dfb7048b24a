// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// play: Down is pressed in the window until the final-score box opens,
// Return answers the box, and the window must go away.

#include "driver_core.h"
#include "x_windows.h"

#include <X11/keysym.h>

#include <cstdio>
#include <thread>

namespace desktop_driver {

int playToTheEnd(Display* display, const std::string& title, const std::string& boxTitle,
                 Clock::time_point deadline) {
    const auto window = waitForWindow(display, title, deadline);
    if (!window) return 1;
    while (Clock::now() < deadline) {
        if (const auto box = findByTitle(display, boxTitle)) {
            std::printf("desktop_driver: the box \"%s\" opened; pressing Return\n", boxTitle.c_str());
            if (!waitForFocus(display, *box, deadline)) {
                std::fprintf(stderr, "desktop_driver: the box did not take the focus\n");
                return 1;
            }
            sendKey(display, *box, XK_Return);
            if (waitUntilGone(display, title, deadline)) return 0;
            std::fprintf(stderr, "desktop_driver: \"%s\" stayed after its box\n", title.c_str());
            return 1;
        }
        sendKey(display, *window, XK_Down);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    std::fprintf(stderr, "desktop_driver: no box \"%s\" in time\n", boxTitle.c_str());
    return 1;
}

} // namespace desktop_driver
