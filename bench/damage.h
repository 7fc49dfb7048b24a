// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The end point of every key-to-screen figure: the first X Damage
// notification on a window after a key, as the X server reports it.

#include "stats.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The damage reported on one window.
class DamageWatch {
public:
    DamageWatch(Display* display, int damageEvent, Window window)
        : display_(display), damageEvent_(damageEvent), window_(window),
          damage_(XDamageCreate(display, window, XDamageReportNonEmpty)) {
        XSync(display, False);
    }
    DamageWatch(const DamageWatch&) = delete;
    DamageWatch& operator=(const DamageWatch&) = delete;

    // Forgets the damage so far: the next notification is for drawing that
    // the server does after this call.
    void clear() {
        XDamageSubtract(display_, damage_, None, None);
        XSync(display_, False);
        XEvent event;
        while (XPending(display_)) XNextEvent(display_, &event);
    }

    // When the first damage notification for the window arrives, if it does in time.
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

private:
    Display* display_;
    int damageEvent_;
    Window window_;
    Damage damage_;
};

// Key-to-screen times of a run of presses.
struct Latencies {
    std::vector<double> ms;
    int lost = 0; // presses that brought no damage in time

    double p50() const { return percentile(ms, 50); }
    double p99() const { return percentile(ms, 99); }
    double max() const { return percentile(ms, 100); }
    void print(const char* name) const {
        if (ms.empty()) {
            std::printf("  %-40s no samples\n", name);
            return;
        }
        std::printf("  %-40s %4zu presses  p50 %6.3f ms  p99 %6.3f ms  max %6.3f ms", name, ms.size(), p50(),
                    p99(), max());
        if (lost) std::printf("  (%d brought no damage)", lost);
        std::printf("\n");
    }
};

} // namespace bench
