// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "xtest_input.h"

#include "driver_core.h"

#include <X11/extensions/XTest.h>

#include <chrono>
#include <string>
#include <thread>

namespace desktop_driver {

void XTestInput::press(KeySym key) const { pressChord({key}); }

void XTestInput::pressChord(std::initializer_list<KeySym> chord) const {
    std::string keys;
    for (const KeySym key : chord) {
        const char* name = XKeysymToString(key);
        keys += std::string(keys.empty() ? "" : "+") + (name ? name : "?");
    }
    step("key %s", keys.c_str());
    for (const KeySym key : chord) XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), True, 0);
    for (const KeySym key : chord) XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), False, 0);
    XSync(display_, False);
}

// The compositor takes the place of its pointer from where it enters its
// window, so the pointer comes in from outside it; the X screen is larger
// than the window.
void XTestInput::pointAt(int x, int y) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, output_, &attributes);
    moveTo(attributes.width + 10, attributes.height + 10);
    moveTo(x, y);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void XTestInput::moveTo(int x, int y) const {
    const auto [rootX, rootY] = rootOf(x, y);
    XTestFakeMotionEvent(display_, -1, rootX, rootY, 0);
    XSync(display_, False);
}

void XTestInput::button(bool down) const {
    XTestFakeButtonEvent(display_, Button1, down ? True : False, 0);
    XSync(display_, False);
}

void XTestInput::click(int x, int y, int times) const {
    step("click at %d,%d, %d time(s)", x, y, times);
    pointAt(x, y);
    for (int n = 0; n < times; ++n) {
        button(true);
        button(false);
    }
}

std::pair<int, int> XTestInput::rootOf(int x, int y) const {
    int rootX = 0;
    int rootY = 0;
    Window child = None;
    XTranslateCoordinates(display_, output_, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
    return {rootX, rootY};
}

} // namespace desktop_driver
