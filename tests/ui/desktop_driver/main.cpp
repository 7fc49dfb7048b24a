// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Drives the game's window on the X server in DISPLAY, with the requests a
// desktop and a keyboard send: a window found by its exact title, or the game
// shown by a Wayland compositor nested in that server. One mode a run, from
// the table below.
//
// Exit status: 0 done, 1 not done within <seconds>, 2 no display or bad arguments.

#include "driver_core.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using desktop_driver::Clock;
using Words = std::vector<std::string>;

struct Mode {
    const char* name;
    const char* arguments;
    // How many arguments follow the mode's name; -1: no limit.
    int least, most;
    // Which of them is the time allowed, in seconds.
    int seconds;
    int (*run)(Display* display, const Words& words, Clock::time_point deadline);
};

constexpr Mode Modes[] = {
    // Sends WM_DELETE_WINDOW, as a close button does.
    {"close", "<title> <seconds>", 2, 2, 1,
     [](Display* display, const Words& words, Clock::time_point deadline) {
         return desktop_driver::closeWindow(display, words[0], deadline);
     }},
    // Gives the window the keyboard focus, as a window manager does.
    {"focus", "<title> <seconds>", 2, 2, 1,
     [](Display* display, const Words& words, Clock::time_point deadline) {
         return desktop_driver::takeFocus(display, words[0], deadline);
     }},
    // Presses Down in the window until a box with <box title> opens, presses
    // Return in the box, and waits for the window to go away.
    {"play", "<title> <box title> <seconds>", 3, 3, 2,
     [](Display* display, const Words& words, Clock::time_point deadline) {
         return desktop_driver::playToTheEnd(display, words[0], words[1], deadline);
     }},
    // Types each press on the keyboard, through the server's own keymap as the
    // layout set by setxkbmap gives it: [ctrl+]<keysym name>:<box|none>.
    // box: a box with <box title> must open within 15 s; it is answered with
    // Return. none: no box may open within a second. Then closes the window as
    // close does.
    {"keys", "<title> <box title> <seconds> [ctrl+]<keysym>:<box|none>...", 4, -1, 2,
     [](Display* display, const Words& words, Clock::time_point deadline) {
         return desktop_driver::typeKeys(display, words[0], words[1], Words(words.begin() + 3, words.end()),
                                         deadline);
     }},
    // Plays the game shown by a Wayland compositor nested in the X server, with
    // real keys and pointer through XTEST, and reads the game from the pixels of
    // the compositor's window, whose title begins as given (the scenarios are
    // weston_scenario.cpp and mutter_kwin_scenario.cpp). On mutter and KWin, the
    // shell command [box check] runs while the Pause box is open, and must succeed.
    {"wayland", "<weston|mutter|kwin> <compositor window title> <seconds> [box check]", 3, 4, 2,
     [](Display* display, const Words& words, Clock::time_point deadline) {
         return desktop_driver::playOnCompositor(display, words[0], words[1], deadline,
                                                 words.size() > 3 ? words[3].c_str() : nullptr);
     }},
};

const Mode* modeFor(const Words& words) {
    if (words.empty()) return nullptr;
    const int count = static_cast<int>(words.size()) - 1;
    for (const Mode& mode : Modes)
        if (words[0] == mode.name && count >= mode.least && (mode.most < 0 || count <= mode.most))
            return &mode;
    return nullptr;
}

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
    const Words words(argv + 1, argv + argc);
    const Mode* mode = modeFor(words);
    if (!mode) {
        for (const Mode& each : Modes)
            std::fprintf(stderr, "%s %s %s %s\n", &each == Modes ? "usage:" : "      ", argv[0], each.name,
                         each.arguments);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Words arguments(words.begin() + 1, words.end());
    const auto deadline = Clock::now() + std::chrono::seconds(std::atoi(arguments[mode->seconds].c_str()));
    const DisplayPtr display(XOpenDisplay(nullptr));
    if (!display) {
        std::fprintf(stderr, "desktop_driver: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(ignoreError);
    return mode->run(display.get(), arguments, deadline);
}
