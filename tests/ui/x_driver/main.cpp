// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
// SPDX-License-Identifier: MIT

// Drives a top-level window, found by its exact title, on the X server in
// DISPLAY, with the requests a desktop and a keyboard send.
//
//   x_window_driver close <title> <seconds>
//     Sends WM_DELETE_WINDOW, as a close button does.
//   x_window_driver focus <title> <seconds>
//     Gives the window the keyboard focus, as a window manager does.
//   x_window_driver play <title> <box title> <seconds>
//     Presses Down in the window until a box with <box title> opens, presses
//     Return in the box, and waits for the window to go away.
//   x_window_driver wayland <weston|mutter|kwin> <compositor window title> <seconds> [box check]
//     Plays the game shown by a Wayland compositor nested in the X server,
//     with real keys and pointer through XTEST, and reads the game from the
//     pixels of the compositor's window, whose title begins as given (see weston_mode.cpp and
//     desktop_mode.cpp). On mutter and KWin, the shell command [box check]
//     runs while the Pause box is open, and must succeed.
//   x_window_driver keys <title> <box title> <seconds> <press>...
//     Types each press on the keyboard, through the server's own keymap as
//     the layout set by setxkbmap gives it: [ctrl+]<keysym name>:<box|none>.
//     box: a box with <box title> must open within 15 s; it is answered with Return.
//     none: no box may open within a second. Then closes the window as
//     close does.
//
// Exit status: 0 done, 1 not done within <seconds>, 2 no display or bad arguments.

#include "driver_core.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// Windows come and go while the tree is searched (the box closes, the game
// ends): a request on a window that has just gone fails and is ignored,
// instead of Xlib's default of ending this program.
int ignoreError(Display*, XErrorEvent*) { return 0; }

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    const bool argumentsFit = command == "close" || command == "focus" ? argc == 4
                              : command == "play"                      ? argc == 5
                              : command == "wayland"                   ? argc == 5 || argc == 6
                                                                       : command == "keys" && argc >= 6;
    if (!argumentsFit) {
        std::fprintf(
            stderr,
            "usage: %s close|focus <title> <seconds>\n       %s play <title> <box title> <seconds>\n"
            "       %s keys <title> <box title> <seconds> [ctrl+]<keysym>:<box|none>...\n"
            "       %s wayland <weston|mutter|kwin> <compositor window title> <seconds> [box check]\n",
            argv[0], argv[0], argv[0], argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int seconds = std::atoi(argv[command == "keys" || command == "wayland" ? 4 : argc - 1]);
    const auto deadline = xdriver::Clock::now() + std::chrono::seconds(seconds);
    const DisplayPtr display(XOpenDisplay(nullptr));
    if (!display) {
        std::fprintf(stderr, "x_window_driver: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(ignoreError);
    if (command == "wayland")
        return xdriver::wayland(display.get(), argv[2], argv[3], deadline, argc == 6 ? argv[5] : nullptr);
    if (command == "keys")
        return xdriver::keys(display.get(), argv[2], argv[3], std::vector<std::string>(argv + 5, argv + argc),
                             deadline);
    if (command == "focus") return xdriver::focus(display.get(), argv[2], deadline);
    return command == "close" ? xdriver::close(display.get(), argv[2], deadline)
                              : xdriver::play(display.get(), argv[2], argv[3], deadline);
}
