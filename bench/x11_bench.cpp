// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Figures a player feels, measured from outside the game on an X server, as a
// player's X server sees them, each beside a bare Qt window's floor:
//   key to screen: from the XTEST key request to the first X Damage
//   notification for the window, Left and Right in turn on a falling piece at
//   the Slow pace, against a window that repaints one 17x17 square per key;
//   CPU at Hard: CPU time and wake-ups of the game playing at Hard, against a
//   window with a 100 ms PreciseTimer, and for context one whose timer also
//   repaints a 17x17 square on each tick.
//   and, given the game built without controller support, that game at Hard
//   beside the game, over the same seconds.
// Usage: x11_bench <game> <floor_window> [key presses, default 500] [seconds of play, default 10]
//        [the game without controller support]
// Needs a display (xvfb-run gives one); the two programs are started on it.

#include "layout.h"
#include "process.h"
#include "stats.h"
#include "summary.h"
#include "x_windows.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double msSince(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// A program of the benchmark, started on the display and stopped with it.
class Child {
public:
    // The programs run on the display, whatever platform the caller chose.
    explicit Child(const std::vector<std::string>& command) : pid_(bench::spawn(command, false)) {}
    ~Child() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = 0;
};

// A mapped window of one process and the damage reported on it.
class Watched {
public:
    Watched(Display* display, int damageEvent, pid_t pid) : display_(display), damageEvent_(damageEvent) {
        const auto deadline = Clock::now() + 20s;
        while (window_ == 0 && Clock::now() < deadline) {
            window_ = desktop_driver::findByPid(display, pid).value_or(0);
            if (window_ == 0) std::this_thread::sleep_for(10ms);
        }
        if (window_ == 0) return;
        damage_ = XDamageCreate(display, window_, XDamageReportNonEmpty);
        XSync(display, False);
    }

    bool found() const { return window_ != 0; }
    Window window() const { return window_; }

    // Forgets the damage so far: the next notification is for drawing that
    // the server does after this call.
    void clear() {
        XDamageSubtract(display_, damage_, None, None);
        XSync(display_, False);
        XEvent event;
        while (XPending(display_)) XNextEvent(display_, &event);
    }

    // When the first damage notification for this window arrives, if it does in time.
    std::optional<Clock::time_point> waitForDamage(std::chrono::milliseconds timeout) {
        const auto deadline = Clock::now() + timeout;
        for (;;) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == damageEvent_ + XDamageNotify &&
                    reinterpret_cast<XDamageNotifyEvent&>(event).drawable == window_)
                    return Clock::now();
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            poll(&connection, 1, static_cast<int>(left.count()) + 1);
        }
    }

    // Clicks at a point given in the window's own pixels, then takes the pointer away.
    void click(int x, int y) {
        int rootX = 0, rootY = 0;
        Window child = 0;
        XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
        XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XTestFakeMotionEvent(display_, -1, DisplayWidth(display_, 0) - 1, DisplayHeight(display_, 0) - 1,
                             CurrentTime);
        XSync(display_, False);
    }

    // The games' windows open in the same place: one moves aside, so that
    // neither covers the other and each paints all it would paint alone.
    void moveTo(int x, int y) {
        XMoveWindow(display_, window_, x, y);
        XSync(display_, False);
    }

    void focus() {
        XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
        XSync(display_, False);
    }

    void key(KeySym symbol, bool down) {
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, symbol), down ? True : False, CurrentTime);
        XFlush(display_);
    }

    void tap(KeySym symbol) {
        key(symbol, true);
        key(symbol, false);
        XSync(display_, False);
    }

private:
    Display* display_;
    int damageEvent_;
    Window window_ = 0;
    Damage damage_ = 0;
};

// The centre of a speed button, in the window's pixels.
std::pair<int, int> speedButtonCentre(int index) {
    for (const ui::ButtonSpec& button : ui::SpeedButtons)
        if (button.index == index)
            return {static_cast<int>((button.x + button.w / 2) / ui::TwipsPerPixel),
                    static_cast<int>((button.y + button.h / 2) / ui::TwipsPerPixel)};
    return {0, 0};
}

// Clicks a speed button, then drops the piece: the next one falls at that pace.
void choosePaceAndDrop(Watched& gameWindow, int speedIndex, std::chrono::milliseconds settle) {
    const auto [x, y] = speedButtonCentre(speedIndex);
    gameWindow.click(x, y);
    gameWindow.focus();
    std::this_thread::sleep_for(100ms);
    gameWindow.tap(XK_Down);
    std::this_thread::sleep_for(settle);
}

struct Latencies {
    std::vector<double> ms;
    int lost = 0; // presses that brought no damage in time

    void print(const char* name) const {
        if (ms.empty()) {
            std::printf("  %-40s no samples\n", name);
            return;
        }
        std::printf("  %-40s %4zu presses  p50 %6.3f ms  p99 %6.3f ms  max %6.3f ms%s\n", name, ms.size(),
                    p50(), p99(), max(), lost ? "  (some presses brought no damage)" : "");
    }
    double p50() const { return bench::percentile(ms, 50); }
    double p99() const { return bench::percentile(ms, 99); }
    double max() const { return bench::percentile(ms, 100); }
};

// One key press timed from its request to the first damage it brings.
void press(Watched& watched, KeySym symbol, Latencies& latencies) {
    watched.clear();
    const auto requested = Clock::now();
    watched.key(symbol, true);
    const auto damaged = watched.waitForDamage(200ms);
    watched.key(symbol, false);
    if (damaged)
        latencies.ms.push_back(msSince(requested, *damaged));
    else
        ++latencies.lost;
    // Lets the rest of the repaint reach the server before the next press.
    std::this_thread::sleep_for(3ms);
}

bool keyToScreen(Display* display, int damageEvent, const std::string& game, const std::string& floor,
                 int presses) {
    std::printf(
        "Key to screen: XTEST key request to the first X Damage notification, Left and Right in turn\n");
    Child gameProcess({game});
    Child floorProcess({floor, "square"});
    Watched gameWindow(display, damageEvent, gameProcess.pid());
    Watched floorWindow(display, damageEvent, floorProcess.pid());
    if (!gameWindow.found() || !floorWindow.found()) {
        std::fprintf(stderr, "x11_bench: the game's or the floor's window did not appear\n");
        return false;
    }
    std::this_thread::sleep_for(500ms); // the first paints

    // Slow: the next piece falls at 500 ms a row, so that the presses fit
    // between the ticks.
    choosePaceAndDrop(gameWindow, 0, 1200ms);

    Latencies gameLatencies, floorLatencies;
    const KeySym keys[2] = {XK_Left, XK_Right};
    std::vector<double> paces;
    std::optional<Clock::time_point> lastTick;
    int pressed = 0;
    while (pressed < presses) {
        // Wait for a tick, then press well inside the time before the next one.
        gameWindow.focus();
        std::this_thread::sleep_for(60ms); // the repaint a change of focus brings
        gameWindow.clear();
        const auto tick = gameWindow.waitForDamage(1500ms);
        if (!tick) {
            std::fprintf(stderr, "x11_bench: the game's piece stopped falling\n");
            return false;
        }
        if (lastTick) paces.push_back(msSince(*lastTick, *tick));
        lastTick = tick;
        std::this_thread::sleep_for(20ms);
        int block = 0;
        while (pressed + block < presses && Clock::now() < *tick + 300ms)
            press(gameWindow, keys[(pressed + block++) % 2], gameLatencies);
        // The same number of presses on the floor's window, under the same load.
        floorWindow.focus();
        std::this_thread::sleep_for(60ms);
        for (int n = 0; n < block; ++n) press(floorWindow, keys[n % 2], floorLatencies);
        pressed += block;
    }
    // The ticks seen between blocks come at the Slow pace or a multiple of it.
    std::printf("  the game's piece fell at a tick every %.0f ms (median between blocks of presses)\n",
                bench::median(paces));
    gameLatencies.print("game (Left/Right on a falling piece)");
    floorLatencies.print("floor (bare window, one 17x17 square)");
    const double ratio = floorLatencies.p99() > 0 ? gameLatencies.p99() / floorLatencies.p99() : 0;
    std::printf("  key to screen p99: %.3f ms, %.2f x the floor (goal <= 1.5 x and < 2 ms)\n\n",
                gameLatencies.p99(), ratio);
    bench::summarise(
        "key to screen p99: %.3f ms (floor: %.3f ms, %.2f x; p50 %.3f / %.3f ms, max %.3f / %.3f ms; "
        "goal: <= 1.5 x floor and < 2 ms)",
        gameLatencies.p99(), floorLatencies.p99(), ratio, gameLatencies.p50(), floorLatencies.p50(),
        gameLatencies.max(), floorLatencies.max());
    return true;
}

// CPU time (ns, all threads) and context switches of a process so far.
struct Usage {
    double cpuNs = 0;
    long long switches = 0;
};

Usage usageOf(pid_t pid) {
    Usage usage;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* directory = opendir(tasks.c_str());
    if (!directory) return usage;
    while (const dirent* entry = readdir(directory)) {
        if (entry->d_name[0] == '.') continue;
        const std::string task = tasks + "/" + entry->d_name;
        std::ifstream schedstat(task + "/schedstat");
        double ns = 0;
        if (schedstat >> ns) usage.cpuNs += ns;
        std::ifstream status(task + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.find("ctxt_switches:") != std::string::npos)
                usage.switches += std::stoll(line.substr(line.find(':') + 1));
    }
    closedir(directory);
    return usage;
}

// The time between the window's repaints when nothing but the timer moves it.
double tickPace(Watched& watched, int ticks) {
    std::vector<double> paces;
    std::optional<Clock::time_point> last;
    for (int n = 0; n <= ticks; ++n) {
        watched.clear();
        const auto tick = watched.waitForDamage(1500ms);
        if (!tick) break;
        if (last) paces.push_back(msSince(*last, *tick));
        last = tick;
    }
    return bench::median(paces);
}

// plain, when given, is the game built without controller support: it plays
// at Hard beside the game, measured over the same seconds.
bool cpuAtHard(Display* display, int damageEvent, const std::string& game, const std::string& floor,
               const std::string& plain, double seconds) {
    std::printf("CPU while playing: %g s at Hard, all threads, beside a window with a 100 ms PreciseTimer\n",
                seconds);
    Child gameProcess({game});
    Child floorProcess({floor, "timer"});
    Child paintingProcess({floor, "ticking"});
    Watched gameWindow(display, damageEvent, gameProcess.pid());
    Watched floorWindow(display, damageEvent, floorProcess.pid());
    Watched paintingWindow(display, damageEvent, paintingProcess.pid());
    if (!gameWindow.found() || !floorWindow.found() || !paintingWindow.found()) {
        std::fprintf(stderr, "x11_bench: the game's or a floor's window did not appear\n");
        return false;
    }
    std::optional<Child> plainProcess;
    std::optional<Watched> plainWindow;
    if (!plain.empty()) {
        plainProcess.emplace(std::vector<std::string>{plain});
        plainWindow.emplace(display, damageEvent, plainProcess->pid());
        if (!plainWindow->found()) {
            std::fprintf(stderr,
                         "x11_bench: the window of the game without controller support did not appear\n");
            return false;
        }
        // Each to one side, clear of the floors' windows in the middle.
        gameWindow.moveTo(0, 0);
        plainWindow->moveTo(DisplayWidth(display, 0) - 432, 0);
    }
    std::this_thread::sleep_for(500ms);
    // Hard: the next piece falls at 100 ms a row.
    choosePaceAndDrop(gameWindow, 3, 1000ms);
    std::printf("  the game's piece falls at a tick every %.0f ms (median of ten, as the server sees them)\n",
                tickPace(gameWindow, 10));
    if (plainWindow) choosePaceAndDrop(*plainWindow, 3, 1000ms);

    const pid_t plainPid = plainProcess ? plainProcess->pid() : 0;
    const Usage gameBefore = usageOf(gameProcess.pid()), floorBefore = usageOf(floorProcess.pid()),
                paintingBefore = usageOf(paintingProcess.pid()), plainBefore = usageOf(plainPid);
    const auto started = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const Usage gameAfter = usageOf(gameProcess.pid()), floorAfter = usageOf(floorProcess.pid()),
                paintingAfter = usageOf(paintingProcess.pid()), plainAfter = usageOf(plainPid);
    const double elapsedS = msSince(started, Clock::now()) / 1000;

    auto percent = [&](const Usage& before, const Usage& after) {
        return (after.cpuNs - before.cpuNs) / 1e9 / elapsedS * 100;
    };
    auto wakeUps = [&](const Usage& before, const Usage& after) {
        return static_cast<double>(after.switches - before.switches) / elapsedS;
    };
    const double gameCpu = percent(gameBefore, gameAfter), floorCpu = percent(floorBefore, floorAfter);
    const double gameWakes = wakeUps(gameBefore, gameAfter), floorWakes = wakeUps(floorBefore, floorAfter);
    std::printf("  game at Hard      %6.3f %% of a core  %6.1f wake-ups/s\n", gameCpu, gameWakes);
    std::printf("  floor (100 ms)    %6.3f %% of a core  %6.1f wake-ups/s\n", floorCpu, floorWakes);
    const double paintingCpu = percent(paintingBefore, paintingAfter);
    const double paintingWakes = wakeUps(paintingBefore, paintingAfter);
    std::printf("  context: the same timer repainting a 17x17 square  %6.3f %% of a core  %6.1f wake-ups/s\n",
                paintingCpu, paintingWakes);
    std::printf("  CPU at Hard: %.2f x the floor's CPU, %.2f x its wake-ups (goal <= 1.2 x)\n\n",
                gameCpu / floorCpu, gameWakes / floorWakes);
    if (plainProcess) {
        const double plainCpu = percent(plainBefore, plainAfter),
                     plainWakes = wakeUps(plainBefore, plainAfter);
        std::printf(
            "  the game built without controller support, at Hard beside it:  %6.3f %% of a core  %6.1f "
            "wake-ups/s\n",
            plainCpu, plainWakes);
        std::printf(
            "  controller support, no controller attached: %+.1f %% CPU, %+.1f %% wake-ups (goal within "
            "2 %%)\n\n",
            (gameCpu / plainCpu - 1) * 100, (gameWakes / plainWakes - 1) * 100);
        bench::summarise("CPU at Hard with controller support: %.3f %% of a core, %.1f wake-ups/s (without: "
                         "%.3f %%, %.1f wake-ups/s; %+.1f %% and %+.1f %%; goal: within 2 %%)",
                         gameCpu, gameWakes, plainCpu, plainWakes, (gameCpu / plainCpu - 1) * 100,
                         (gameWakes / plainWakes - 1) * 100);
    }
    bench::summarise("CPU at Hard: %.3f %% of a core, %.1f wake-ups/s (floor: %.3f %%, %.1f wake-ups/s; "
                     "%.2f x and %.2f x; a timer that repaints a square: %.3f %%, %.1f wake-ups/s; "
                     "goal: <= 1.2 x floor)",
                     gameCpu, gameWakes, floorCpu, floorWakes, gameCpu / floorCpu, gameWakes / floorWakes,
                     paintingCpu, paintingWakes);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: x11_bench <game> <floor_window> [key presses] [seconds of play] "
                             "[the game without controller support]\n");
        return 2;
    }
    const int presses = argc > 3 ? std::atoi(argv[3]) : 500;
    const double seconds = argc > 4 ? std::atof(argv[4]) : 10;
    const std::string plain = argc > 5 ? argv[5] : "";
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x11_bench: no display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0, xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtestEvent, &xtestError, &major, &minor)) {
        std::fprintf(stderr, "x11_bench: the X server lacks DAMAGE or XTEST\n");
        return 1;
    }
    const bool done = keyToScreen(display, damageEvent, argv[1], argv[2], presses) &&
                      cpuAtHard(display, damageEvent, argv[1], argv[2], plain, seconds);
    XCloseDisplay(display);
    return done ? 0 : 1;
}
