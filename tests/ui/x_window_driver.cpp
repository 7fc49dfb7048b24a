// Drives a top-level window, found by its exact title, on the X server in
// DISPLAY, with the requests a desktop and a keyboard send.
//
//   x_window_driver close <title> <seconds>
//     Sends WM_DELETE_WINDOW, as a close button does.
//   x_window_driver play <title> <box title> <seconds>
//     Presses Down in the window until a box with <box title> opens, presses
//     Return in the box, and waits for the window to go away.
//   x_window_driver keys <title> <box title> <seconds> <press>...
//     Types each press on the keyboard, through the server's own keymap as
//     the layout set by setxkbmap gives it: [ctrl+]<keysym name>:<box|none>.
//     box: a box with <box title> must open within 15 s; it is answered with Return.
//     none: no box may open within a second. Then closes the window as
//     close does.
//
// Exit status: 0 done, 1 not done within <seconds>, 2 no display or bad arguments.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// Windows come and go while the tree is searched (the box closes, the game
// ends): a request on a window that has just gone fails and is ignored,
// instead of Xlib's default of ending this program.
int ignoreError(Display*, XErrorEvent*) { return 0; }

// The UTF-8 title of window, or its older WM_NAME.
std::optional<std::string> titleOf(Display* display, Window window) {
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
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
    return std::nullopt;
}

bool isViewable(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Searches the whole tree: with a window manager the window sits inside its frame.
std::optional<Window> findWindow(Display* display, Window parent, const std::string& title) {
    if (titleOf(display, parent) == title && isViewable(display, parent)) return parent;
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return std::nullopt;
    std::optional<Window> found;
    for (unsigned int n = 0; n < count && !found; ++n) found = findWindow(display, children[n], title);
    if (children) XFree(children);
    return found;
}

std::optional<Window> findWindow(Display* display, const std::string& title) {
    return findWindow(display, DefaultRootWindow(display), title);
}

std::optional<Window> waitForWindow(Display* display, const std::string& title, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        if (const auto window = findWindow(display, title)) return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::fprintf(stderr, "x_window_driver: no window titled \"%s\"\n", title.c_str());
    return std::nullopt;
}

bool acceptsDelete(Display* display, Window window, Atom deleteWindow) {
    Atom* protocols = nullptr;
    int count = 0;
    if (!XGetWMProtocols(display, window, &protocols, &count)) return false;
    bool accepts = false;
    for (int n = 0; n < count; ++n) accepts = accepts || protocols[n] == deleteWindow;
    XFree(protocols);
    return accepts;
}

int close(Display* display, const std::string& title, Clock::time_point deadline) {
    const auto window = waitForWindow(display, title, deadline);
    if (!window) return 1;
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    if (!acceptsDelete(display, *window, deleteWindow))
        std::fprintf(stderr, "x_window_driver: the window does not announce WM_DELETE_WINDOW\n");

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = *window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, *window, False, NoEventMask, &event);
    XSync(display, False);
    std::printf("x_window_driver: asked \"%s\" to close\n", title.c_str());
    return 0;
}

void pressKey(Display* display, Window window, KeySym key) {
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

int play(Display* display, const std::string& title, const std::string& boxTitle,
         Clock::time_point deadline) {
    const auto window = waitForWindow(display, title, deadline);
    if (!window) return 1;
    while (Clock::now() < deadline) {
        if (const auto box = findWindow(display, boxTitle)) {
            std::printf("x_window_driver: the box \"%s\" opened; pressing Return\n", boxTitle.c_str());
            if (!waitForFocus(display, *box, deadline)) {
                std::fprintf(stderr, "x_window_driver: the box did not take the focus\n");
                return 1;
            }
            pressKey(display, *box, XK_Return);
            while (Clock::now() < deadline) {
                if (!findWindow(display, title)) return 0;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            std::fprintf(stderr, "x_window_driver: \"%s\" stayed after its box\n", title.c_str());
            return 1;
        }
        pressKey(display, *window, XK_Down);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    std::fprintf(stderr, "x_window_driver: no box \"%s\" in time\n", boxTitle.c_str());
    return 1;
}

bool waitUntilGone(Display* display, const std::string& title, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        if (!findWindow(display, title)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// One key typed as on the keyboard: the server applies its keymap and
// modifier state, and delivers the key to the window with the input focus.
bool typeKey(Display* display, Window window, const std::string& press) {
    const bool ctrl = press.rfind("ctrl+", 0) == 0;
    const std::string name = press.substr(ctrl ? 5 : 0, press.find(':') - (ctrl ? 5 : 0));
    const KeySym keysym = XStringToKeysym(name.c_str());
    const KeyCode key = keysym == NoSymbol ? 0 : XKeysymToKeycode(display, keysym);
    if (!key) {
        std::fprintf(stderr, "x_window_driver: no key types %s in this layout\n", name.c_str());
        return false;
    }
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    if (ctrl) XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    if (ctrl) XTestFakeKeyEvent(display, control, False, CurrentTime);
    XSync(display, False);
    std::printf("x_window_driver: typed %s (keycode %d)\n", press.c_str(), key);
    return true;
}

int keys(Display* display, const std::string& title, const std::string& boxTitle,
         const std::vector<std::string>& presses, Clock::time_point deadline) {
    const auto window = waitForWindow(display, title, deadline);
    if (!window) return 1;
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "x_window_driver: the server has no XTEST\n");
        return 2;
    }
    for (const std::string& press : presses) {
        const bool wantBox = press.substr(press.find(':') + 1) == "box";
        if (!typeKey(display, *window, press)) return 1;
        // A pause box opens within moments; waiting much longer would let the
        // game run into its final-score box, which has the same title.
        const auto until = std::min(deadline, Clock::now() + std::chrono::seconds(wantBox ? 15 : 1));
        std::optional<Window> box;
        while (!box && Clock::now() < until) {
            box = findWindow(display, boxTitle);
            if (!box) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (box.has_value() != wantBox) {
            std::fprintf(stderr, "x_window_driver: %s: %s\n", press.c_str(),
                         wantBox ? "no box opened" : "a box opened");
            return 1;
        }
        if (!box) continue;
        // Qt hands a key to the window it knows to have the focus, whichever
        // window the key was sent to.
        if (!waitForFocus(display, *box, deadline)) {
            std::fprintf(stderr, "x_window_driver: the box did not take the focus\n");
            return 1;
        }
        pressKey(display, *box, XK_Return);
        if (!waitUntilGone(display, boxTitle, deadline)) {
            std::fprintf(stderr, "x_window_driver: the box stayed after Return\n");
            return 1;
        }
        // The box is gone from the screen a moment before the game takes keys
        // again; it gives its window the focus back once it does.
        if (!waitForFocus(display, *window, deadline)) {
            std::fprintf(stderr, "x_window_driver: the window did not take the focus back\n");
            return 1;
        }
    }
    return close(display, title, deadline);
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    const bool argumentsFit = command == "close"  ? argc == 4
                              : command == "play" ? argc == 5
                                                  : command == "keys" && argc >= 6;
    if (!argumentsFit) {
        std::fprintf(stderr,
                     "usage: %s close <title> <seconds>\n       %s play <title> <box title> <seconds>\n"
                     "       %s keys <title> <box title> <seconds> [ctrl+]<keysym>:<box|none>...\n",
                     argv[0], argv[0], argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int seconds = std::atoi(argv[command == "keys" ? 4 : argc - 1]);
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    const DisplayPtr display(XOpenDisplay(nullptr));
    if (!display) {
        std::fprintf(stderr, "x_window_driver: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(ignoreError);
    if (command == "keys")
        return keys(display.get(), argv[2], argv[3], std::vector<std::string>(argv + 5, argv + argc),
                    deadline);
    return command == "close" ? close(display.get(), argv[2], deadline)
                              : play(display.get(), argv[2], argv[3], deadline);
}
