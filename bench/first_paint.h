// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

// How the game's window and its floors report their first paint to
// startup_bench: the CLOCK_MONOTONIC time of the first paint in nanoseconds
// and the peak resident memory (VmHWM) in KiB, on one line of stdout; then
// the program exits.

#include "process.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>

namespace bench {

inline long long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6));
    return -1;
}

// Installed on a window: once its first paint event has been handled and the
// frame flushed, reports and quits.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                const long long paintedAt = monotonicNs();
                std::printf("%lld %lld\n", paintedAt, peakResidentKiB());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace bench
