// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// close: the window is asked to close with WM_DELETE_WINDOW, as a close
// button asks it.

#include "driver_core.h"

#include <X11/Xutil.h>

#include <cstdio>

namespace desktop_driver {

namespace {

// Reads the window's WM_PROTOCOLS list. A window without that property, or one already gone,
// counts as not accepting, and the list Xlib allocated is freed.
bool acceptsDelete(Display* display, Window window, Atom deleteWindow) {
    Atom* protocols = nullptr;
    int count = 0;
    if (!XGetWMProtocols(display, window, &protocols, &count)) return false;
    bool accepts = false;
    for (int n = 0; n < count; ++n) accepts = accepts || protocols[n] == deleteWindow;
    XFree(protocols);
    return accepts;
}

} // namespace

int closeWindow(Display* display, const std::string& title, Clock::time_point deadline) {
    const auto window = waitForWindow(display, title, deadline);
    if (!window) return 1;
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    // This is only a warning: the close request is sent anyway.
    if (!acceptsDelete(display, *window, deleteWindow))
        std::fprintf(stderr, "desktop_driver: the window does not announce WM_DELETE_WINDOW\n");

    // A WM_PROTOCOLS client message whose first long is the WM_DELETE_WINDOW atom. With an empty
    // event mask, XSendEvent delivers it to the client that created the window.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = *window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, *window, False, NoEventMask, &event);
    // Pushes the request to the server before the driver returns and closes the display.
    XSync(display, False);
    std::printf("desktop_driver: asked \"%s\" to close\n", title.c_str());
    return 0;
}

} // namespace desktop_driver
