// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Controller to screen, on an X server: the game's window and its controller
// class in this program, as the game starts them, with SDL's virtual
// controller attached. Each press of the D-pad (Left and Right in turn, on a
// piece falling at the Slow pace) is timed from the moment the pad's button
// goes down to the first X Damage notification for the window, the end point
// of x11_bench's key to screen; the same number of XTEST key presses to the
// same window, timed the same way, stand beside them. The controller adds
// up to one poll interval: where within it a press lands is left to chance.
// Usage: controller_bench [presses, default 300]
// Needs a display (xvfb-run gives one).

#include "attach_virtual_pad.h"
#include "desktop/session.h"
#include "form_dropla.h"
#include "game_controller.h"
#include "summary.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The first X Damage notification for one window after each clear().
class DamageWatch {
public:
    DamageWatch(Display* display, int damageEvent, Window window)
        : display_(display), damageEvent_(damageEvent),
          damage_(XDamageCreate(display, window, XDamageReportNonEmpty)),
          notifier_(ConnectionNumber(display), QSocketNotifier::Read) {
        XFlush(display_);
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { read(); });
    }
    ~DamageWatch() { XDamageDestroy(display_, damage_); }

    void clear() {
        XDamageSubtract(display_, damage_, None, None);
        XSync(display_, False);
        read();
        damaged_.reset();
    }
    // Runs the program's events until the window is damaged, or the bound passes.
    std::optional<Clock::time_point> wait(std::chrono::milliseconds bound) {
        const auto until = Clock::now() + bound;
        read();
        while (!damaged_ && Clock::now() < until) {
            QTimer::singleShot(bound, [] {});
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            read();
        }
        return damaged_;
    }

private:
    void read() {
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == damageEvent_ + XDamageNotify && !damaged_) damaged_ = Clock::now();
        }
    }

    Display* display_;
    int damageEvent_;
    Damage damage_;
    QSocketNotifier notifier_;
    std::optional<Clock::time_point> damaged_;
};

struct Latencies {
    std::vector<double> ms;
    int lost = 0;

    double percentile(int which) const {
        if (ms.empty()) return 0;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, sorted.size() * static_cast<std::size_t>(which) / 100)];
    }
    void print(const char* name) const {
        std::printf("  %-34s %4zu presses  p50 %6.3f ms  p99 %6.3f ms%s\n", name, ms.size(), percentile(50),
                    percentile(99), lost ? "  (some presses brought no damage)" : "");
    }
};

// One press: down, timed to the first damage, then up.
void time(DamageWatch& watch, const std::function<void(bool down)>& press, Latencies& latencies) {
    watch.clear();
    const auto pressed = Clock::now();
    press(true);
    const auto damaged = watch.wait(300ms);
    press(false);
    if (damaged)
        latencies.ms.push_back(std::chrono::duration<double, std::milli>(*damaged - pressed).count());
    else
        ++latencies.lost;
}

// Lets the program run for a while, as between a player's presses, in its
// own event loop: QTest::qWait sleeps in 10 ms steps, which would leave the
// 8 ms poll always due the moment a press comes.
void idle(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Left and Right in turn, each once from the pad and once from the keyboard,
// with a pause of a player's pace between presses.
void pressInTurn(Display* display, int damageEvent, const ui::FormDropla& form, SDL_Joystick* pad,
                 int presses, Latencies& padLatencies, Latencies& keyLatencies) {
    DamageWatch watch(display, damageEvent, form.winId());
    std::mt19937 random(1);
    std::uniform_int_distribution<int> pause(20, 40);
    const int buttons[2] = {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
    const KeySym keys[2] = {XK_Left, XK_Right};
    for (int n = 0; n < presses; ++n) {
        time(
            watch, [&](bool down) { SDL_JoystickSetVirtualButton(pad, buttons[n % 2], down); }, padLatencies);
        idle(std::chrono::milliseconds(pause(random)));
        time(
            watch,
            [&](bool down) {
                XTestFakeKeyEvent(display, XKeysymToKeycode(display, keys[n % 2]), down, CurrentTime);
                XFlush(display);
            },
            keyLatencies);
        idle(std::chrono::milliseconds(pause(random)));
    }
}

} // namespace

int main(int argc, char** argv) {
    const int presses = argc > 1 ? std::atoi(argv[1]) : 300;
    ui::Session session(argc, argv);
    ui::FormDropla form;
    form.showCentred();
    ui::GameController controller(form);
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "controller_bench: no X display with DAMAGE\n");
        return 1;
    }
    if (!controller.available()) {
        std::fprintf(stderr, "controller_bench: SDL did not start: %s\n", SDL_GetError());
        return 1;
    }
    form.activateWindow();
    XSetInputFocus(display, form.winId(), RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    if (!QTest::qWaitForWindowActive(&form)) {
        std::fprintf(stderr, "controller_bench: the window did not become active\n");
        return 1;
    }

    SDL_Joystick* pad = attachVirtualPad("Dropla bench pad");
    // A virtual pad makes no device node: the controller is asked at once.
    controller.poll();
    if (!pad || controller.attached() != 1) {
        std::fprintf(stderr, "controller_bench: the virtual controller did not attach: %s\n", SDL_GetError());
        return 1;
    }

    // Slow: a row every 500 ms, and a fresh piece after the drop.
    form.speedButton(0)->click();
    QTest::keyClick(form.windowHandle(), Qt::Key_Down);
    idle(1200ms);

    Latencies padLatencies, keyLatencies;
    pressInTurn(display, damageEvent, form, pad, presses, padLatencies, keyLatencies);

    std::printf(
        "Controller to screen: from the virtual pad's button (polled every %lld ms) or an XTEST key to "
        "the window's first X Damage notification, Left and Right in turn\n",
        static_cast<long long>(ui::GameController::PollInterval.count()));
    padLatencies.print("D-pad through SDL");
    keyLatencies.print("keyboard through XTEST");
    bench::summarise("controller to screen p50: %.3f ms, p99 %.3f ms (keyboard in the same run: p50 %.3f ms, "
                     "p99 %.3f ms; goal: <= one poll, %lld ms, + the keyboard's)",
                     padLatencies.percentile(50), padLatencies.percentile(99), keyLatencies.percentile(50),
                     keyLatencies.percentile(99),
                     static_cast<long long>(ui::GameController::PollInterval.count()));
    SDL_JoystickClose(pad);
    XCloseDisplay(display);
    return 0;
}
