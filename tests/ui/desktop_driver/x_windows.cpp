// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "x_windows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace desktop_driver {

std::optional<std::string> titleOf(Display* display, Window window) {
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Reads at most 1024 four-byte units of _NET_WM_NAME. The title counts only when the type
    // returned is UTF8_STRING; any other result falls through to WM_NAME.
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        // The bytes are copied before XFree, so the buffer is freed whether or not the type
        // matched.
        std::string title(reinterpret_cast<const char*>(data), count);
        XFree(data);
        if (type == utf8) return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        std::string title(name);
        XFree(name);
        return title;
    }
    // With neither name set, the result is empty, so findByTitle never matches such a window.
    return std::nullopt;
}

bool isViewable(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

namespace {

// Searches depth first, testing a window before its children. A window that matches but is not
// viewable does not end the search: its children are still searched.
std::optional<Window> findBelow(Display* display, Window parent, const std::function<bool(Window)>& matches) {
    if (matches(parent) && isViewable(display, parent)) return parent;
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // A window that cannot be queried, for example one already destroyed, ends only its own
    // branch.
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return std::nullopt;
    std::optional<Window> found;
    // Children are tried in the order XQueryTree gives them, bottom of the stack first, so the
    // lowest match wins.
    for (unsigned int n = 0; n < count && !found; ++n) found = findBelow(display, children[n], matches);
    if (children) XFree(children);
    return found;
}

} // namespace

std::optional<Window> findWindow(Display* display, const std::function<bool(Window)>& matches) {
    return findBelow(display, DefaultRootWindow(display), matches);
}

std::optional<Window> findByTitle(Display* display, const std::string& title) {
    return findWindow(display, [&](Window window) { return titleOf(display, window) == title; });
}

std::optional<Window> findByPid(Display* display, pid_t pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    return findWindow(display, [&](Window window) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* value = nullptr;
        if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                               &after, &value) != Success ||
            !value)
            return false;
        // Xlib returns format-32 items as longs, so the single CARDINAL is read as unsigned long.
        const bool owned = items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(value)) == pid;
        XFree(value);
        return owned;
    });
}

} // namespace desktop_driver
