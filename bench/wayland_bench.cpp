// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Key to screen with the game native on a Wayland compositor nested in an X
// server: from the XTEST key request to the first X Damage notification on
// the compositor's output window, which the compositor draws into once it has
// composed the game's new frame. The floor is a bare Qt window repainting one
// 17x17 square per key, alone on the same compositor, given the same number
// of presses. The game runs at the pace it starts at (Novice, 250 ms a row):
// each block of presses waits for a tick's damage, then presses twice inside
// the gap before the next one, so that a tick's frame is never taken for a
// key's, each press at another point of the compositor's frame. The floor
// gets its presses at the same pace. Game and floor take turns in blocks,
// each started afresh on the compositor.
// Usage: wayland_bench <compositor> <output window title> <Wayland socket> <game> <floor_window>
//                      [key presses for each, default 150]
// Needs DISPLAY (the X server the compositor shows on) and the runtime folder
// of the compositor's socket.

#include "damage.h"
#include "process.h"
#include "stats.h"
#include "summary.h"
#include "x_windows.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using bench::Clock;
using bench::Latencies;
using bench::msSince;
using namespace std::chrono_literals;

// A program native on the compositor: kept from the X display, on the
// compositor's socket. Stopped when it goes out of scope.
class WaylandChild : public bench::Child {
public:
    WaylandChild(const std::vector<std::string>& command, const std::string& socket)
        : bench::Child(command, {{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                 {"WAYLAND_DISPLAY=" + socket, "QT_QPA_PLATFORM=wayland"}}) {}
};

// The compositor's output window: keys go to it through XTEST, and its
// damage shows what the compositor has drawn.
class Output : public bench::DamageWatch {
public:
    Output(Display* display, int damageEvent, Window window)
        : DamageWatch(display, damageEvent, window), display_(display) {
        // The compositor takes keys while its window has the X focus and the
        // pointer rests in it, at a corner clear of the programs' windows.
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, window, &attributes);
        XWarpPointer(display, None, window, 0, 0, 0, 0, attributes.width - 5, attributes.height - 5);
        XSync(display, False);
    }

    // Until the compositor has drawn nothing for `quiet`, or `timeout` has passed.
    void settle(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) {
        const auto deadline = Clock::now() + timeout;
        while (Clock::now() < deadline) {
            clear();
            if (!waitForDamage(quiet)) return;
        }
    }

    void tap(KeySym symbol) {
        const KeyCode code = XKeysymToKeycode(display_, symbol);
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        XFlush(display_);
    }

private:
    Display* display_;
};

// The game's pace at its start, Novice, and where in the gap between two
// ticks the presses go: well after the tick's frame, their answers drawn
// well before the next tick.
constexpr auto Pace = 250ms;
constexpr std::chrono::milliseconds PressesAfterTick[] = {40ms, 135ms};
// 250 ms is 15 frames at 60 Hz, and the ticks' damage comes at the
// compositor's frames: at fixed offsets every press would meet its frame
// clock at the same point. Each press is set later by a step of this spread,
// press n by (7 n mod 17) ms, so that the presses cover the whole frame.
constexpr int SpreadMs = 17;
std::chrono::milliseconds spread(int press) { return std::chrono::milliseconds(press * 7 % SpreadMs); }
// A key's answer that takes longer is counted as lost.
constexpr auto AnswerTimeout = 100ms;

// One key press timed from its request to the first damage after it.
void press(Output& output, KeySym symbol, Latencies& latencies) {
    output.clear();
    const auto requested = Clock::now();
    output.tap(symbol);
    if (const auto damaged = output.waitForDamage(AnswerTimeout))
        latencies.ms.push_back(msSince(requested, *damaged));
    else
        ++latencies.lost;
}

// Starts the program on the compositor and waits until its first frames are drawn.
bool begin(Output& output, const WaylandChild& child, const char* name) {
    output.clear();
    if (!output.waitForDamage(20s) || !child.running()) {
        std::fprintf(stderr, "wayland_bench: the %s's window did not appear\n", name);
        return false;
    }
    // The compositor may show a new window in steps; the game ticks on.
    std::this_thread::sleep_for(1500ms);
    return true;
}

// `presses` Left and Right in turn on the game's falling piece, each pair
// inside the gap after a tick. Adds the ticks' spacing to `paces`.
bool measureGame(Output& output, const std::vector<std::string>& game, const std::string& socket, int presses,
                 Latencies& latencies, std::vector<double>& paces) {
    WaylandChild child(game, socket);
    if (!begin(output, child, "game")) return false;
    // The tick before, when the presses left time to see the next one.
    Clock::time_point lastTick{};
    int pressed = 0;
    while (pressed < presses) {
        output.clear();
        const auto tick = output.waitForDamage(1500ms);
        if (!tick || !child.running()) {
            std::fprintf(stderr, "wayland_bench: the game's piece stopped falling\n");
            return false;
        }
        if (lastTick != Clock::time_point{}) paces.push_back(msSince(lastTick, *tick));
        for (const auto after : PressesAfterTick) {
            if (pressed == presses) break;
            std::this_thread::sleep_until(*tick + after + spread(pressed));
            press(output, pressed++ % 2 ? XK_Right : XK_Left, latencies);
        }
        // A tick whose frame came during the presses is not waited for: the
        // next block starts at the tick after, and the spacing is not counted.
        lastTick = Clock::now() < *tick + Pace - 20ms ? *tick : Clock::time_point{};
    }
    return true;
}

// The same number of presses on the floor's window, at the game's pace.
bool measureFloor(Output& output, const std::string& floor, const std::string& socket, int presses,
                  Latencies& latencies) {
    WaylandChild child({floor, "square"}, socket);
    if (!begin(output, child, "floor")) return false;
    int pressed = 0;
    while (pressed < presses) {
        const auto start = Clock::now();
        for (const auto after : PressesAfterTick) {
            if (pressed == presses) break;
            std::this_thread::sleep_until(start + after + spread(pressed));
            press(output, pressed++ % 2 ? XK_Right : XK_Left, latencies);
        }
        std::this_thread::sleep_until(start + Pace);
        if (!child.running()) {
            std::fprintf(stderr, "wayland_bench: the floor's window closed\n");
            return false;
        }
    }
    return true;
}

std::optional<Window> outputWindow(Display* display, const std::string& title) {
    const auto deadline = Clock::now() + 20s;
    while (Clock::now() < deadline) {
        // KWin's title goes on with its version and socket.
        if (const auto found = desktop_driver::findWindow(display, [&](Window window) {
                return desktop_driver::titleOf(display, window).value_or("").rfind(title, 0) == 0;
            }))
            return found;
        std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: wayland_bench <compositor> <output window title> <Wayland socket> <game> "
                     "<floor_window> [key presses, default 150]\n");
        return 2;
    }
    const std::string compositor = argv[1], title = argv[2], socket = argv[3], game = argv[4],
                      floor = argv[5];
    const int presses = argc > 6 ? std::atoi(argv[6]) : 150;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "wayland_bench: no X display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0, xtest = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtest, &xtest, &xtest, &xtest)) {
        std::fprintf(stderr, "wayland_bench: the X server lacks DAMAGE or XTEST\n");
        return 1;
    }
    const std::optional<Window> window = outputWindow(display, title);
    if (!window) {
        std::fprintf(stderr, "wayland_bench: no window whose title begins \"%s\"\n", title.c_str());
        return 1;
    }
    Output output(display, damageEvent, *window);
    output.settle(500ms, 10s);

    std::printf("Key to screen on %s: XTEST key request to the first X Damage on its output window, "
                "Left and Right in turn, %d presses each, in two blocks\n",
                compositor.c_str(), presses);
    Latencies gameLatencies, floorLatencies;
    std::vector<double> paces;
    constexpr int Blocks = 2;
    for (int block = 0; block < Blocks; ++block) {
        const int share = presses / Blocks + (block < presses % Blocks ? 1 : 0);
        if (!measureGame(output, {game}, socket, share, gameLatencies, paces) ||
            !measureFloor(output, floor, socket, share, floorLatencies))
            return 1;
    }
    std::printf("  the game's piece fell at a tick every %.0f ms (median)\n", bench::median(paces));
    gameLatencies.print("game (Left/Right on a falling piece)");
    floorLatencies.print("floor (bare window, one 17x17 square)");
    const double ratio = floorLatencies.p99() > 0 ? gameLatencies.p99() / floorLatencies.p99() : 0;
    std::printf("  key to screen p99 on %s: %.2f ms, %.2f x the floor (goal <= 1.5 x)\n\n",
                compositor.c_str(), gameLatencies.p99(), ratio);
    bench::summarise(
        "key to screen p99 on %s: %.2f ms (floor: %.2f ms, %.2f x; p50 %.2f / %.2f ms, max %.2f / "
        "%.2f ms; goal: <= 1.5 x floor)",
        compositor.c_str(), gameLatencies.p99(), floorLatencies.p99(), ratio, gameLatencies.p50(),
        floorLatencies.p50(), gameLatencies.max(), floorLatencies.max());
    XCloseDisplay(display);
    return 0;
}
