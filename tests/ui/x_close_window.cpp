// Finds a top-level window by its exact title on the X server in DISPLAY and
// asks it to close with WM_DELETE_WINDOW, the request a desktop's close button
// sends. Exit status: 0 sent, 1 no such window within the time allowed, 2 no
// display or bad arguments.
//
// Usage: x_close_window <title> <seconds to wait for the window>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

// Lets the unique_ptr close the display connection on every return from main once XOpenDisplay has
// succeeded.
struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// The UTF-8 title of window, or its older WM_NAME.
std::optional<std::string> titleOf(Display* display, Window window) {
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Asks for up to 1024 32-bit units of _NET_WM_NAME as UTF8_STRING; the title is used only when
    // the property really has that type, and otherwise the code falls back to WM_NAME.
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        // The buffer is freed before the type check, so it is released whether or not the title is
        // kept.
        std::string title(reinterpret_cast<const char*>(data), count);
        XFree(data);
        if (type == utf8) return title;
    }
    char* name = nullptr;
    // XFetchName returns nonzero on success; the name is copied before XFree releases Xlib's
    // buffer.
    if (XFetchName(display, window, &name) && name) {
        std::string title(name);
        XFree(name);
        return title;
    }
    return std::nullopt;
}

bool isViewable(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Searches the whole tree: with a window manager the window sits inside its frame.
std::optional<Window> findWindow(Display* display, Window parent, const std::string& title) {
    // A window with the right title that is not viewable (unmapped, or under an unmapped ancestor)
    // does not match, and the search goes on into its children.
    if (titleOf(display, parent) == title && isViewable(display, parent)) return parent;
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // If the window vanished or the query fails, this subtree yields nothing rather than ending
    // the search.
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return std::nullopt;
    std::optional<Window> found;
    // Depth-first, children in XQueryTree's order (bottom of the stack first), stopping at the
    // first match.
    for (unsigned int n = 0; n < count && !found; ++n) found = findWindow(display, children[n], title);
    if (children) XFree(children);
    return found;
}

bool acceptsDelete(Display* display, Window window, Atom deleteWindow) {
    Atom* protocols = nullptr;
    int count = 0;
    if (!XGetWMProtocols(display, window, &protocols, &count)) return false;
    bool accepts = false;
    // When the window does not list WM_DELETE_WINDOW, main only warns and still sends the message.
    for (int n = 0; n < count; ++n) accepts = accepts || protocols[n] == deleteWindow;
    XFree(protocols);
    return accepts;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <title> <seconds>\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    // atoi gives 0 for a non-number, so the deadline is now and the window is searched for only
    // once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));

    const DisplayPtr display(XOpenDisplay(nullptr));
    if (!display) {
        std::fprintf(stderr, "x_close_window: cannot open display\n");
        return 2;
    }
    std::optional<Window> window;
    // The search runs at least once even with a past deadline, then retries every 50 ms.
    while (!(window = findWindow(display.get(), DefaultRootWindow(display.get()), title))) {
        if (std::chrono::steady_clock::now() >= deadline) {
            std::fprintf(stderr, "x_close_window: no window titled \"%s\"\n", title.c_str());
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    const Atom protocols = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display.get(), "WM_DELETE_WINDOW", False);
    if (!acceptsDelete(display.get(), *window, deleteWindow))
        std::fprintf(stderr, "x_close_window: the window does not announce WM_DELETE_WINDOW\n");

    // Zero-initialised so the unused fields of the client message are zero.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = *window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    // WM_PROTOCOLS message layout: l[0] holds the protocol atom, l[1] the timestamp.
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, which is the game itself.
    XSendEvent(display.get(), *window, False, NoEventMask, &event);
    // Flushes the request to the server before the program prints, exits and closes the display.
    XSync(display.get(), False);
    std::printf("x_close_window: asked window 0x%lx \"%s\" to close\n", *window, title.c_str());
    return 0;
}
