// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// keys: presses typed on the keyboard, through the server's own keymap as
// setxkbmap set it, each expected to open a box or not; then the window is
// closed as close does.

#include "driver_core.h"
#include "x_windows.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace desktop_driver {

namespace {

// One key typed as on the keyboard: the server applies its keymap and
// modifier state, and delivers the key to the window with the input focus.
bool typeKey(Display* display, Window window, const std::string& press) {
    const bool ctrl = press.rfind("ctrl+", 0) == 0;
    const std::string name = press.substr(ctrl ? 5 : 0, press.find(':') - (ctrl ? 5 : 0));
    const KeySym keysym = XStringToKeysym(name.c_str());
    const KeyCode key = keysym == NoSymbol ? 0 : XKeysymToKeycode(display, keysym);
    if (!key) {
        std::fprintf(stderr, "desktop_driver: no key types %s in this layout\n", name.c_str());
        return false;
    }
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    if (ctrl) XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    if (ctrl) XTestFakeKeyEvent(display, control, False, CurrentTime);
    XSync(display, False);
    std::printf("desktop_driver: typed %s (keycode %d)\n", press.c_str(), key);
    return true;
}

} // namespace

int typeKeys(Display* display, const std::string& title, const std::string& boxTitle,
             const std::vector<std::string>& presses, Clock::time_point deadline) {
    const auto window = waitForWindow(display, title, deadline);
    if (!window) return 1;
    if (!hasXTest(display)) return 2;
    for (const std::string& press : presses) {
        const bool wantBox = press.substr(press.find(':') + 1) == "box";
        if (!typeKey(display, *window, press)) return 1;
        // A pause box opens within moments; waiting much longer would let the
        // game run into its final-score box, which has the same title.
        const auto until = std::min(deadline, Clock::now() + std::chrono::seconds(wantBox ? 15 : 1));
        std::optional<Window> box;
        while (!box && Clock::now() < until) {
            box = findByTitle(display, boxTitle);
            if (!box) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (box.has_value() != wantBox) {
            std::fprintf(stderr, "desktop_driver: %s: %s\n", press.c_str(),
                         wantBox ? "no box opened" : "a box opened");
            return 1;
        }
        if (!box) continue;
        // Qt hands a key to the window it knows to have the focus, whichever
        // window the key was sent to.
        if (!waitForFocus(display, *box, deadline)) {
            std::fprintf(stderr, "desktop_driver: the box did not take the focus\n");
            return 1;
        }
        sendKey(display, *box, XK_Return);
        if (!waitUntilGone(display, boxTitle, deadline)) {
            std::fprintf(stderr, "desktop_driver: the box stayed after Return\n");
            return 1;
        }
        // The box is gone from the screen a moment before the game takes keys
        // again; it gives its window the focus back once it does.
        if (!waitForFocus(display, *window, deadline)) {
            std::fprintf(stderr, "desktop_driver: the window did not take the focus back\n");
            return 1;
        }
    }
    return closeWindow(display, title, deadline);
}

} // namespace desktop_driver
