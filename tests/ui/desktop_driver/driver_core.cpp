// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "driver_core.h"

#include "x_windows.h"

#include <X11/extensions/XTest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace desktop_driver {

// Polls the window tree every 50 ms. A deadline that has already passed gives nullopt at once,
// with the message.
std::optional<Window> waitForWindow(Display* display, const std::string& title, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        if (const auto window = findByTitle(display, title)) return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::fprintf(stderr, "desktop_driver: no window titled \"%s\"\n", title.c_str());
    return std::nullopt;
}

// This is the inverse wait. It returns false silently at the deadline, so the caller can name what
// stayed.
bool waitUntilGone(Display* display, const std::string& title, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        if (!findByTitle(display, title)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The focus must be this exact window; focus on a child or on PointerRoot does not count.
bool waitForFocus(Display* display, Window window, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        Window focus = None;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        if (focus == window) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// Both events carry one keycode from the current mapping. A keysym with no key is sent as keycode
// 0.
void sendKey(Display* display, Window window, KeySym key) {
    XEvent event{};
    event.xkey.display = display;
    event.xkey.window = window;
    event.xkey.root = DefaultRootWindow(display);
    event.xkey.time = CurrentTime;
    event.xkey.same_screen = True;
    event.xkey.keycode = XKeysymToKeycode(display, key);
    for (const int type : {KeyPress, KeyRelease}) {
        event.xkey.type = type;
        XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    }
    XSync(display, False);
}

void step(const char* format, ...) {
    // The file is opened once, on the first call. If DROPLA_DRIVER_STEPS is unset or empty,
    // nothing is written for the whole run.
    static std::FILE* const steps = [] {
        const char* path = std::getenv("DROPLA_DRIVER_STEPS");
        return path && *path ? std::fopen(path, "a") : nullptr;
    }();
    // This is also fixed at the first call, so times count from the first step.
    static const auto started = Clock::now();
    if (!steps) return;
    char what[256];
    va_list arguments;
    va_start(arguments, format);
    // Longer messages are cut to 255 characters. The flush keeps written lines if the driver is
    // killed.
    std::vsnprintf(what, sizeof what, format, arguments);
    va_end(arguments);
    std::fprintf(steps, "%7.2f s  %s\n", std::chrono::duration<double>(Clock::now() - started).count(), what);
    std::fflush(steps);
}

bool hasXTest(Display* display) {
    int event = 0, error = 0, major = 0, minor = 0;
    if (XTestQueryExtension(display, &event, &error, &major, &minor)) return true;
    std::fprintf(stderr, "desktop_driver: the X server has no XTEST\n");
    return false;
}

} // namespace desktop_driver
