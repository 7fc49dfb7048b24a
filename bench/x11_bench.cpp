// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Figures a player feels, measured from outside the game on an X server, as a
// player's X server sees them, each beside a bare Qt window's floor:
//   key to screen: from the XTEST key request to the first X Damage
//   notification for the window, Left and Right in turn on a falling piece at
//   the Slow pace, against a window that repaints one 17x17 square per key;
//   CPU at Hard: CPU time and wake-ups of the game playing at Hard, against a
//   window whose 100 ms PreciseTimer repaints a 17x17 square on each tick, and
//   for context one whose timer paints nothing, all running together in rounds;
//   and, given the game built without controller support, the cost of that
//   support with no controller attached: the two games at Hard side by side,
//   in rounds.
// Usage: x11_bench <game> <floor_window> [key presses, default 500] [seconds of a round, default 5]
//        [the game without controller support] [rounds, default 12]
// Needs a display (xvfb-run gives one); the two programs are started on it.

#include "layout.h"
#include "process.h"
#include "stats.h"
#include "summary.h"
#include "window_facts.h"
#include "x_windows.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

// After Qt's headers: Xlib's macros clash with Qt's names.
#include "damage.h"

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using bench::Clock;
using bench::Latencies;
using bench::msSince;
using namespace std::chrono_literals;

// A program of the benchmark, started on the display whatever platform the
// caller chose, and stopped with it.
class Child : public bench::Child {
public:
    explicit Child(const std::vector<std::string>& command)
        : bench::Child(command, {{"QT_QPA_PLATFORM"}, {}}) {}
};

// A mapped window of one process and the damage reported on it.
class Watched {
public:
    Watched(Display* display, int damageEvent, pid_t pid) : display_(display) {
        const auto deadline = Clock::now() + 20s;
        while (window_ == 0 && Clock::now() < deadline) {
            window_ = desktop_driver::findByPid(display, pid).value_or(0);
            if (window_ == 0) std::this_thread::sleep_for(10ms);
        }
        if (window_ != 0) damage_.emplace(display, damageEvent, window_);
    }

    bool found() const { return window_ != 0; }
    Window window() const { return window_; }

    void clear() { damage_->clear(); }
    std::optional<Clock::time_point> waitForDamage(std::chrono::milliseconds timeout) {
        return damage_->waitForDamage(timeout);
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
    Window window_ = 0;
    std::optional<bench::DamageWatch> damage_;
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

// CPU time (ns, all threads) and wake-ups of a process so far. A wake-up is a
// voluntary context switch: a thread that slept until something woke it. The
// involuntary ones are other programs taking the core, not the process's doing.
struct Usage {
    double cpuNs = 0;
    long long wakeUps = 0;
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
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                usage.wakeUps += std::stoll(line.substr(line.find(':') + 1));
    }
    closedir(directory);
    return usage;
}

// What processes cost over the same seconds: % of a core and wake-ups a second.
struct Cost {
    double cpuPercent = 0;
    double wakeUpsPerS = 0;
};

Cost costOver(pid_t pid, const Usage& before, double elapsedS) {
    const Usage after = usageOf(pid);
    return {(after.cpuNs - before.cpuNs) / 1e9 / elapsedS * 100,
            static_cast<double>(after.wakeUps - before.wakeUps) / elapsedS};
}

// A program measured in rounds: a game plays at Hard, a floor just runs.
struct Contender {
    std::vector<std::string> command;
    bool game = false;
};

// What each contender cost in each round (rounds[round][contender]). In each
// round they all run together for the same seconds, started fresh and each in
// a place of its own that moves on every round, none keeping the keyboard. A
// game at Hard that nobody plays ends within about 15 s, and the box that
// ends it costs more than seconds of play: a round in which a game stopped is
// run again.
using RoundCosts = std::vector<std::vector<Cost>>;

std::optional<RoundCosts> costsInRounds(Display* display, int damageEvent,
                                        const std::vector<Contender>& contenders, int rounds,
                                        double seconds) {
    const std::size_t count = contenders.size();
    RoundCosts counted;
    for (int attempt = 0; std::ssize(counted) < rounds && attempt < 2 * rounds; ++attempt) {
        // Each round starts them, and sets their pace, in another order.
        const auto nth = [&](std::size_t k) { return (k + static_cast<std::size_t>(attempt)) % count; };
        std::vector<std::unique_ptr<Child>> children(count);
        std::vector<std::unique_ptr<Watched>> windows(count);
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t n = nth(k);
            children[n] = std::make_unique<Child>(contenders[n].command);
            windows[n] = std::make_unique<Watched>(display, damageEvent, children[n]->pid());
            if (!windows[n]->found()) {
                std::fprintf(stderr, "x11_bench: the window of %s did not appear\n",
                             contenders[n].command.front().c_str());
                return std::nullopt;
            }
        }
        for (std::size_t n = 0; n < count; ++n) {
            const int place = static_cast<int>(nth(n));
            windows[n]->moveTo(place % 2 * (DisplayWidth(display, 0) - window_facts::ClientWidth),
                               place / 2 * (window_facts::ClientHeight + 40));
        }
        std::this_thread::sleep_for(500ms);
        for (std::size_t k = 0; k < count; ++k)
            if (contenders[nth(k)].game) choosePaceAndDrop(*windows[nth(k)], 3, 0ms);
        // An active window paints otherwise than an inactive one.
        XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
        XSync(display, False);
        std::this_thread::sleep_for(1000ms);

        std::vector<Usage> before;
        for (const auto& child : children) before.push_back(usageOf(child->pid()));
        const auto started = Clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        const double elapsedS = msSince(started, Clock::now()) / 1000;
        std::vector<Cost> costs;
        for (std::size_t n = 0; n < count; ++n)
            costs.push_back(costOver(children[n]->pid(), before[n], elapsedS));

        bool playing = true;
        for (std::size_t n = 0; n < count; ++n) {
            if (!contenders[n].game) continue;
            windows[n]->clear();
            playing = playing && windows[n]->waitForDamage(300ms).has_value();
        }
        if (playing) counted.push_back(costs);
    }
    if (std::ssize(counted) < rounds) {
        std::fprintf(stderr, "x11_bench: the games ended too early in too many rounds\n");
        return std::nullopt;
    }
    return counted;
}

// One contender's cost, its mean over the rounds.
Cost meanOf(const RoundCosts& rounds, std::size_t contender) {
    Cost mean;
    for (const std::vector<Cost>& round : rounds) {
        mean.cpuPercent += round[contender].cpuPercent / static_cast<double>(rounds.size());
        mean.wakeUpsPerS += round[contender].wakeUpsPerS / static_cast<double>(rounds.size());
    }
    return mean;
}

// One contender's cost against another's, the median of the rounds' ratios:
// a round that the machine disturbed for one of them weighs no more than any other.
Cost ratioOf(const RoundCosts& rounds, std::size_t contender, std::size_t against) {
    std::vector<double> cpu, wakeUps;
    for (const std::vector<Cost>& round : rounds) {
        cpu.push_back(round[contender].cpuPercent / round[against].cpuPercent);
        wakeUps.push_back(round[contender].wakeUpsPerS / round[against].wakeUpsPerS);
    }
    return {bench::median(cpu), bench::median(wakeUps)};
}

bool cpuAtHard(Display* display, int damageEvent, const std::string& game, const std::string& floor,
               int rounds, double seconds) {
    std::printf("CPU while playing at Hard, all threads, %d rounds of %g s, beside a window whose 100 ms "
                "PreciseTimer repaints a 17x17 square\n",
                rounds, seconds);
    const auto costs = costsInRounds(display, damageEvent,
                                     {{{game}, true}, {{floor, "ticking"}, false}, {{floor, "timer"}, false}},
                                     rounds, seconds);
    if (!costs) return false;
    const Cost played = meanOf(*costs, 0), floorCost = meanOf(*costs, 1), timerCost = meanOf(*costs, 2);
    const Cost ratio = ratioOf(*costs, 0, 1);
    const double cpuRatio = ratio.cpuPercent, wakeRatio = ratio.wakeUpsPerS;
    std::printf("  game at Hard                %6.3f %% of a core  %6.1f wake-ups/s\n", played.cpuPercent,
                played.wakeUpsPerS);
    std::printf("  floor (100 ms, one square)  %6.3f %% of a core  %6.1f wake-ups/s\n", floorCost.cpuPercent,
                floorCost.wakeUpsPerS);
    std::printf("  context: the same timer painting nothing  %6.3f %% of a core  %6.1f wake-ups/s\n",
                timerCost.cpuPercent, timerCost.wakeUpsPerS);
    std::printf(
        "  CPU at Hard: %.2f x the floor's CPU, %.2f x its wake-ups (medians of the rounds; goal <= 1.2 "
        "x)\n\n",
        cpuRatio, wakeRatio);
    bench::summarise("CPU at Hard: %.3f %% of a core, %.1f wake-ups/s (floor, a timer that repaints a "
                     "square: %.3f %%, %.1f wake-ups/s; %.2f x and %.2f x; a timer alone: %.3f %%, "
                     "%.1f wake-ups/s; goal: <= 1.2 x floor)",
                     played.cpuPercent, played.wakeUpsPerS, floorCost.cpuPercent, floorCost.wakeUpsPerS,
                     cpuRatio, wakeRatio, timerCost.cpuPercent, timerCost.wakeUpsPerS);
    return true;
}

// What controller support costs with no controller attached: the game beside
// the game built without it, both at Hard over the same seconds.
bool controllerCost(Display* display, int damageEvent, const std::string& game, const std::string& plain,
                    int rounds, double seconds) {
    std::printf("Controller support with no controller attached: the game beside the game built without "
                "it, both at Hard, %d rounds of %g s\n",
                rounds, seconds);
    const auto costs =
        costsInRounds(display, damageEvent, {{{game}, true}, {{plain}, true}}, rounds, seconds);
    if (!costs) return false;
    const Cost withSupport = meanOf(*costs, 0), without = meanOf(*costs, 1);
    const Cost ratio = ratioOf(*costs, 0, 1);
    const double cpuChange = (ratio.cpuPercent - 1) * 100, wakeChange = (ratio.wakeUpsPerS - 1) * 100;
    std::printf("  with support     %6.3f %% of a core  %6.1f wake-ups/s\n", withSupport.cpuPercent,
                withSupport.wakeUpsPerS);
    std::printf("  without support  %6.3f %% of a core  %6.1f wake-ups/s\n", without.cpuPercent,
                without.wakeUpsPerS);
    std::printf("  controller support: %+.1f %% CPU, %+.1f %% wake-ups (medians of the rounds; goal within 2 "
                "%%)\n\n",
                cpuChange, wakeChange);
    bench::summarise("CPU at Hard with controller support: %.3f %% of a core, %.1f wake-ups/s (without: "
                     "%.3f %%, %.1f wake-ups/s; %+.1f %% and %+.1f %%; %d rounds of %g s; goal: within 2 %%)",
                     withSupport.cpuPercent, withSupport.wakeUpsPerS, without.cpuPercent, without.wakeUpsPerS,
                     cpuChange, wakeChange, rounds, seconds);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: x11_bench <game> <floor_window> [key presses] [seconds of play] "
                             "[the game without controller support] [rounds]\n");
        return 2;
    }
    const int presses = argc > 3 ? std::atoi(argv[3]) : 500;
    const double seconds = argc > 4 ? std::atof(argv[4]) : 5;
    const std::string plain = argc > 5 ? argv[5] : "";
    const int rounds = argc > 6 ? std::atoi(argv[6]) : 12;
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
    const bool done =
        keyToScreen(display, damageEvent, argv[1], argv[2], presses) &&
        cpuAtHard(display, damageEvent, argv[1], argv[2], rounds, seconds) &&
        (plain.empty() || controllerCost(display, damageEvent, argv[1], plain, rounds, seconds));
    XCloseDisplay(display);
    return done ? 0 : 1;
}
