// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Drives a top-level window, found by its exact title, on the X server in
// DISPLAY, with the requests a desktop and a keyboard send.
//
//   x_window_driver close <title> <seconds>
//     Sends WM_DELETE_WINDOW, as a close button does.
//   x_window_driver play <title> <box title> <seconds>
//     Presses Down in the window until a box with <box title> opens, presses
//     Return in the box, and waits for the window to go away.
//   x_window_driver wayland <compositor window title> <seconds>
//     Plays the game shown by a Wayland compositor nested in the X server
//     (weston's X11 backend): presses real keys with XTEST, which the
//     compositor passes on to the game, and reads the game from the pixels of
//     the compositor's window: the window, of a fixed size, is maximised and
//     restored by the button of its title bar and by the compositor's key,
//     and shrinks back when its border is dragged; the piece moves (while
//     maximised) and turns, P holds the game under a box whose title shows in
//     full, the box is maximised and restored, Return lets the game go on,
//     and Down keys play it to the final-score box, which Return answers.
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
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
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

// What the compositor shows, one 0xRRGGBB value a pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1; // inclusive; empty when right < left

    bool empty() const { return right < left; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    void add(int x, int y) {
        if (empty()) {
            left = right = x;
            top = bottom = y;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    bool operator==(const Box&) const = default;
};

int red(std::uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xff); }
int green(std::uint32_t pixel) { return static_cast<int>((pixel >> 8) & 0xff); }
int blue(std::uint32_t pixel) { return static_cast<int>(pixel & 0xff); }

bool near(std::uint32_t pixel, std::uint32_t colour) {
    return std::abs(red(pixel) - red(colour)) <= 2 && std::abs(green(pixel) - green(colour)) <= 2 &&
           std::abs(blue(pixel) - blue(colour)) <= 2;
}

// The game window's background, and the face of Qt's boxes and title bars.
constexpr std::uint32_t GameBackground = 0x303961;
constexpr std::uint32_t BoxFace = 0xefefef;
// The well inside the game window's client area, and its cell pitch.
constexpr Box Well{8, 5, 164, 402};
constexpr int CellPitch = 16;
// Qt's Wayland title bar clips its title to the bar between the icon and the buttons.
constexpr int TitleClipLeft = 3 + 5 + 22 + 5;
constexpr int TitleClipRight = 3 * 18 + 2 * 5 + 8 + 5;
constexpr int TitleBarHeight = 30;
// The middle of its maximise button, from the right edge of the client area:
// the 3 px frame, 8 px margin, the close button and 5 px, half a button.
constexpr int MaximiseFromRight = -1 - 3 + 8 + 18 + 5 + 9;

class WaylandPlayer {
public:
    WaylandPlayer(Display* display, Window output, Clock::time_point deadline)
        : display_(display), output_(output), deadline_(deadline) {}

    int play();

private:
    Picture grab() const {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, output_, &attributes);
        Picture picture{attributes.width, attributes.height, {}};
        XImage* image =
            XGetImage(display_, output_, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (!image) return {};
        picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                picture.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xffffff);
        XDestroyImage(image);
        return picture;
    }

    void press(KeySym key) const {
        const KeyCode code = XKeysymToKeycode(display_, key);
        XTestFakeKeyEvent(display_, code, True, 0);
        XTestFakeKeyEvent(display_, code, False, 0);
        XSync(display_, False);
    }

    // Weston maximises and restores the focused window on Super+Shift+M.
    void pressCompositorMaximise() const {
        const KeySym chord[] = {XK_Super_L, XK_Shift_L, XK_m};
        for (const KeySym key : chord) XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), True, 0);
        for (const KeySym key : chord) XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), False, 0);
        XSync(display_, False);
    }

    // Puts the pointer at x, y of the compositor's window. The compositor
    // takes the place of its pointer from where it enters its window, so the
    // pointer comes in from outside it; the X screen is larger than the window.
    void pointAt(int x, int y) const {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, output_, &attributes);
        XTestFakeMotionEvent(display_, -1, rootX(attributes.width + 10), rootY(attributes.height + 10), 0);
        XTestFakeMotionEvent(display_, -1, rootX(x), rootY(y), 0);
        XSync(display_, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    void button(bool down) const {
        XTestFakeButtonEvent(display_, Button1, down ? True : False, 0);
        XSync(display_, False);
    }

    void click(int x, int y) const {
        pointAt(x, y);
        button(true);
        button(false);
    }

    int rootX(int x) const { return rootOf(x, 0).first; }
    int rootY(int y) const { return rootOf(0, y).second; }
    std::pair<int, int> rootOf(int x, int y) const {
        int rootX = 0;
        int rootY = 0;
        Window child = None;
        XTranslateCoordinates(display_, output_, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
        return {rootX, rootY};
    }

    // The right edge of the game window's client area: its top row is its
    // background from edge to edge, maximised or not.
    int clientRight(const Picture& picture) const {
        int right = game_.left;
        while (right + 1 < picture.width && near(picture.at(right + 1, game_.top), GameBackground)) ++right;
        return right;
    }

    // The maximise button in the title bar Qt draws over the game window.
    void clickMaximiseButton() const {
        click(clientRight(grab()) - MaximiseFromRight, game_.top - TitleBarHeight / 2);
    }

    // Drags the right border of the game window outwards by step pixels at a time.
    void dragRightBorder(int steps, int step) const {
        const int x = clientRight(grab()) + 2;
        const int y = game_.top + game_.height() / 2;
        pointAt(x, y);
        button(true);
        for (int n = 1; n <= steps; ++n) {
            XTestFakeMotionEvent(display_, -1, rootX(x + n * step), rootY(y), 0);
            XSync(display_, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        button(false);
    }

    // Waits, grabbing again and again, until done holds for a picture.
    bool waitFor(const char* what, const std::function<bool(const Picture&)>& done,
                 int milliseconds = 5000) const {
        const auto until = std::min(deadline_, Clock::now() + std::chrono::milliseconds(milliseconds));
        while (Clock::now() < until) {
            if (done(grab())) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
        std::fprintf(stderr, "x_window_driver: not seen in time: %s\n", what);
        return false;
    }

    // The client area of the game window: its top rows are its background
    // colour from edge to edge, which nothing else on the desktop is.
    static Box gameArea(const Picture& picture) {
        constexpr int ClientWidth = 432;
        constexpr int ClientHeight = 414;
        for (int y = 0; y + ClientHeight <= picture.height; ++y) {
            int run = 0;
            for (int x = 0; x < picture.width; ++x) {
                run = near(picture.at(x, y), GameBackground) ? run + 1 : 0;
                if (run == ClientWidth) {
                    const int left = x - ClientWidth + 1;
                    return {left, y, left + ClientWidth - 1, y + ClientHeight - 1};
                }
            }
        }
        return {};
    }

    // The cells of the well that are neither empty (white) nor its black
    // lines, down to a row of pixels.
    Box blocks(const Picture& picture, int bottom = Well.bottom) const {
        Box found;
        for (int y = Well.top; y <= bottom; ++y)
            for (int x = Well.left; x <= Well.right; ++x) {
                const std::uint32_t pixel = picture.at(game_.left + x, game_.top + y);
                const int sum = red(pixel) + green(pixel) + blue(pixel);
                if (sum < 600 && sum > 60) found.add(x, y);
            }
        return found;
    }

    static long countFace(const Picture& picture) {
        return std::count_if(picture.pixels.begin(), picture.pixels.end(),
                             [](std::uint32_t pixel) { return pixel == BoxFace; });
    }

    // Where the face colour is now and was not before: a window that opened.
    // Rows and columns with only a few such pixels are left out: text that
    // turns grey as a window loses the focus has a few of them.
    static Box newFace(const Picture& before, const Picture& now) {
        std::vector<int> rows(now.height), columns(now.width);
        for (int y = 0; y < now.height; ++y)
            for (int x = 0; x < now.width; ++x)
                if (now.at(x, y) == BoxFace && before.at(x, y) != BoxFace) ++rows[y];
        Box found;
        for (int y = 0; y < now.height; ++y)
            if (rows[y] >= 60)
                for (int x = 0; x < now.width; ++x)
                    if (now.at(x, y) == BoxFace && before.at(x, y) != BoxFace) ++columns[x];
        for (int y = 0; y < now.height; ++y)
            for (int x = 0; x < now.width; ++x)
                if (rows[y] >= 60 && columns[x] >= 20) found.add(x, y);
        return found;
    }

    bool boxOpensWithItsTitle(const Picture& before);
    bool boxCloses();
    bool isPieceFalling(int milliseconds);
    bool isShownAs(const char* what, bool maximised);

    Display* display_;
    Window output_;
    Clock::time_point deadline_;
    Box game_;
    long faceBefore_ = 0;
    Box box_;
};

// A box opens: a window of the face colour as large as a box at least, whose
// title text ends short of where its title bar clips it. The compositor fades
// windows in and out and a loaded machine paints late, so the title is looked
// for again until it shows in full or the time is up.
bool WaylandPlayer::boxOpensWithItsTitle(const Picture& before) {
    faceBefore_ = countFace(before);
    if (!waitFor("a box", [&](const Picture& now) { return countFace(now) > faceBefore_ + 10000; }))
        return false;
    const char* fault = nullptr;
    int roomLeft = 0, roomRight = 0;
    Box title;
    const bool inFull = waitFor("the box with its title in full", [&](const Picture& shown) {
        box_ = newFace(before, shown);
        title = Box{};
        for (int y = box_.top; y < box_.top + TitleBarHeight; ++y)
            for (int x = box_.left + TitleClipLeft - 2; x <= box_.right - TitleClipRight + 2; ++x) {
                const std::uint32_t pixel = shown.at(x, y);
                if (red(pixel) + green(pixel) + blue(pixel) < 300) title.add(x, y);
            }
        if (title.empty()) {
            fault = "the box shows no title";
            return false;
        }
        roomLeft = title.left - (box_.left + TitleClipLeft);
        roomRight = box_.right - TitleClipRight - title.right;
        fault = roomLeft < 2 || roomRight < 2 ? "the box title is cut by its title bar" : nullptr;
        return fault == nullptr;
    });
    std::printf("x_window_driver: box at %d,%d %dx%d, game window at %d,%d %dx%d\n", box_.left, box_.top,
                box_.width(), box_.height(), game_.left, game_.top, game_.width(), game_.height());
    if (!title.empty())
        std::printf("x_window_driver: box title %d px wide, %d px clear on the left, %d on the right\n",
                    title.width(), roomLeft, roomRight);
    if (!inFull && fault) std::fprintf(stderr, "x_window_driver: %s\n", fault);
    return inFull;
}

bool WaylandPlayer::boxCloses() {
    return waitFor("the box closed", [&](const Picture& now) { return countFace(now) < faceBefore_ + 2000; });
}

// The game window is shown maximised or not, and found again where it is now.
// Maximised, it fills the compositor's output: its background reaches the
// output's bottom right corner.
bool WaylandPlayer::isShownAs(const char* what, bool maximised) {
    if (!waitFor(what, [&](const Picture& now) {
            game_ = gameArea(now);
            return !game_.empty() &&
                   near(now.at(now.width - 10, now.height - 10), GameBackground) == maximised;
        }))
        return false;
    std::printf("x_window_driver: %s, the game at %d,%d\n", what, game_.left, game_.top);
    return true;
}

// The well changes within the time, as a falling piece makes it.
bool WaylandPlayer::isPieceFalling(int milliseconds) {
    const Box start = blocks(grab());
    return waitFor(
        "a falling piece", [&](const Picture& now) { return !(blocks(now) == start); }, milliseconds);
}

int WaylandPlayer::play() {
    // The game window appears, with its first piece in the well.
    if (!waitFor(
            "the game window",
            [&](const Picture& now) {
                game_ = gameArea(now);
                return !game_.empty();
            },
            20000))
        return 1;
    if (!waitFor("the first piece", [&](const Picture& now) { return !blocks(now).empty(); })) return 1;
    // The window has a fixed size, yet it can be maximised: the game goes on
    // in it, and takes keys (Left and Up, next).
    clickMaximiseButton();
    if (!isShownAs("maximised by its title bar's button", true)) return 1;
    // Let the piece come down into the well, where it has room to turn.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));

    Box piece = blocks(grab());
    press(XK_Left);
    if (!waitFor("the piece one column to the left",
                 [&](const Picture& now) { return blocks(now).left == piece.left - CellPitch; }))
        return 1;
    std::printf("x_window_driver: Left moved the piece\n");

    // A square looks the same turned: drop it and turn the next piece. The
    // upper half of the well holds only the falling piece then.
    const auto upper = [this](const Picture& picture) { return blocks(picture, Well.bottom / 2); };
    piece = upper(grab());
    if (piece.width() == piece.height()) {
        press(XK_Down);
        if (!waitFor("the next piece", [&](const Picture& now) {
                const Box next = upper(now);
                return !next.empty() && next.width() != next.height();
            }))
            return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        piece = upper(grab());
    }
    // Up again while it does not turn: near the top a piece may not fit turned.
    bool turned = false;
    for (int tries = 0; tries < 4 && !turned; ++tries) {
        press(XK_Up);
        turned = waitFor(
            "the piece turned",
            [&](const Picture& now) {
                const Box seen = upper(now);
                return seen.width() == piece.height() && seen.height() == piece.width();
            },
            1000);
    }
    if (!turned) return 1;
    std::printf("x_window_driver: Up turned the piece\n");

    // Restored by the same button; maximised and restored by the compositor.
    clickMaximiseButton();
    if (!isShownAs("restored by the same button", false)) return 1;
    pressCompositorMaximise();
    if (!isShownAs("maximised by the compositor", true)) return 1;
    pressCompositorMaximise();
    if (!isShownAs("restored by the compositor", false)) return 1;
    // Its border still resizes it on the compositor's side: it shrinks back.
    dragRightBorder(4, 15);
    if (!waitFor(
            "the window back to its size after its border was dragged",
            [&](const Picture& now) { return clientRight(now) == game_.right; }, 2000))
        return 1;
    std::printf("x_window_driver: the window kept its size as its border was dragged\n");

    Picture before = grab();
    press(XK_p);
    if (!boxOpensWithItsTitle(before)) return 1;
    const Picture held = grab();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    if (blocks(grab()) != blocks(held)) {
        std::fprintf(stderr, "x_window_driver: the piece moved under the Pause box\n");
        return 1;
    }
    std::printf("x_window_driver: P holds the game under its box\n");
    // The box, of a fixed size too, is maximised by its own button and
    // restored by the compositor.
    click(box_.right - MaximiseFromRight - 3, box_.top + TitleBarHeight / 2);
    const auto boxMaximised = [](const Picture& now) {
        return now.at(now.width - 10, now.height - 10) == BoxFace;
    };
    if (!waitFor("the box maximised", boxMaximised)) return 1;
    pressCompositorMaximise();
    if (!waitFor("the box restored", [&](const Picture& now) { return !boxMaximised(now); })) return 1;
    std::printf("x_window_driver: the box was maximised and restored\n");
    press(XK_Return);
    if (!boxCloses() || !isPieceFalling(5000)) return 1;
    std::printf("x_window_driver: Return let the game go on\n");

    // Down drops each piece until the well is full and the final-score box opens.
    before = grab();
    faceBefore_ = countFace(before);
    while (Clock::now() < deadline_ && countFace(grab()) < faceBefore_ + 10000) {
        press(XK_Down);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    if (!boxOpensWithItsTitle(before)) return 1;
    press(XK_Return);
    std::printf("x_window_driver: the final-score box opened; pressed Return\n");
    return 0;
}

int wayland(Display* display, const std::string& title, Clock::time_point deadline) {
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "x_window_driver: the X server has no XTEST\n");
        return 2;
    }
    const auto output = waitForWindow(display, title, deadline);
    if (!output) return 1;
    // The compositor takes keys while its window has the X focus and the
    // pointer rests in it.
    XSetInputFocus(display, *output, RevertToParent, CurrentTime);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, *output, &attributes);
    XWarpPointer(display, None, *output, 0, 0, 0, 0, attributes.width - 20, attributes.height - 20);
    XSync(display, False);
    return WaylandPlayer(display, *output, deadline).play();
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
    const bool argumentsFit = command == "close" || command == "wayland" ? argc == 4
                              : command == "play"                        ? argc == 5
                                                                         : command == "keys" && argc >= 6;
    if (!argumentsFit) {
        std::fprintf(stderr,
                     "usage: %s close <title> <seconds>\n       %s play <title> <box title> <seconds>\n"
                     "       %s keys <title> <box title> <seconds> [ctrl+]<keysym>:<box|none>...\n"
                     "       %s wayland <compositor window title> <seconds>\n",
                     argv[0], argv[0], argv[0], argv[0]);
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
    if (command == "wayland") return wayland(display.get(), argv[2], deadline);
    if (command == "keys")
        return keys(display.get(), argv[2], argv[3], std::vector<std::string>(argv + 5, argv + argc),
                    deadline);
    return command == "close" ? close(display.get(), argv[2], deadline)
                              : play(display.get(), argv[2], argv[3], deadline);
}
