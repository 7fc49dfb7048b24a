// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "focus_return.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace ui {

FocusReturn::FocusReturn(QWidget& window, std::function<void()> onResume, std::chrono::milliseconds bound)
    : window_(window), resume_(std::move(onResume)) {
    // At most the bound: a coarse timer may run 5 % late.
    bound_.setTimerType(Qt::PreciseTimer);
    bound_.setSingleShot(true);
    bound_.setInterval(bound);
    connect(&bound_, &QTimer::timeout, this, &FocusReturn::resume);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
        // Focus coming back resumes only while the bound still runs, so a focus change before
        // wait(), after cancel() or after a resume does nothing.
        if (focus && focus == window_.windowHandle() && waiting()) resume();
    });
}

void FocusReturn::wait() {
    // Already focused: resume at once without starting the timer, so waiting() stays false.
    if (QGuiApplication::focusWindow() && QGuiApplication::focusWindow() == window_.windowHandle())
        resume_();
    else
        bound_.start();
}

void FocusReturn::cancel() { bound_.stop(); }

void FocusReturn::resume() {
    // Stopping first ends waiting(), so whichever of focus or timeout comes second cannot resume
    // again.
    bound_.stop();
    resume_();
}

} // namespace ui
