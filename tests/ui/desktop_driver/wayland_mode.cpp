// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// wayland: the game on a Wayland compositor nested in the X server, played
// the way that compositor's desktop offers.

#include "wayland_player.h"
#include "x_windows.h"

#include <X11/Xutil.h>

#include <cstdio>
#include <thread>

namespace desktop_driver {

int playOnCompositor(Display* display, const std::string& compositor, const std::string& title,
                     Clock::time_point deadline, const char* boxCheck) {
    if (compositor != "weston" && compositor != "mutter" && compositor != "kwin") {
        std::fprintf(stderr, "desktop_driver: no compositor called %s\n", compositor.c_str());
        return 2;
    }
    if (!hasXTest(display)) return 2;
    // KWin names its window after its version and socket as well: the title
    // given is where the compositor's title begins.
    std::optional<Window> output;
    while (!output && Clock::now() < deadline) {
        output = findWindow(display, [&](Window window) {
            return titleOf(display, window).value_or("").rfind(title, 0) == 0;
        });
        if (!output) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!output) {
        std::fprintf(stderr, "desktop_driver: no window whose title begins \"%s\"\n", title.c_str());
        return 1;
    }
    // The compositor takes keys while its window has the X focus and the
    // pointer rests in it.
    XSetInputFocus(display, *output, RevertToParent, CurrentTime);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, *output, &attributes);
    XWarpPointer(display, None, *output, 0, 0, 0, 0, attributes.width - 20, attributes.height - 20);
    XSync(display, False);
    const bool kwin = compositor == "kwin";
    WaylandPlayer player(display, *output, deadline, kwin);
    return compositor == "weston" ? playOnWeston(player) : playOnMutterOrKwin(player, kwin, boxCheck);
}

} // namespace desktop_driver
