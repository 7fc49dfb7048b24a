// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "held_game.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace ui {

HeldGame::HeldGame(QWidget& window, std::function<void()> tick, std::chrono::milliseconds bound)
    : window_(window) {
    timer1_.setTimerType(Qt::PreciseTimer);
    // The tick is tied to this object, so it stops being called once the HeldGame is destroyed.
    connect(&timer1_, &QTimer::timeout, this, std::move(tick));
    // At most the bound: a coarse timer may run 5 % late.
    bound_.setTimerType(Qt::PreciseTimer);
    bound_.setSingleShot(true);
    bound_.setInterval(bound);
    connect(&bound_, &QTimer::timeout, this, &HeldGame::start);
    // Focus changes matter only while Resuming; while Running, Held or Stopped they are ignored.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
        if (focus && focus == window_.windowHandle() && state_ == State::Resuming) start();
    });
}

void HeldGame::start() {
    // Stopping the bound keeps a later timeout from restarting Timer1 and shifting the beat.
    bound_.stop();
    state_ = State::Running;
    timer1_.start();
}

void HeldGame::setInterval(int milliseconds) {
    if (milliseconds == timer1_.interval()) return;
    timer1_.setInterval(milliseconds);
}

void HeldGame::hold() {
    // A box opened while Resuming still counts as running, so the game goes on after it too.
    wasRunning_ = state_ == State::Running || state_ == State::Resuming;
    timer1_.stop();
    bound_.stop();
    state_ = State::Held;
}

void HeldGame::resumeOnceFocused() {
    // Nothing to resume, as after stop() or a second close.
    if (state_ != State::Held) return;
    if (!wasRunning_) {
        state_ = State::Stopped;
        return;
    }
    state_ = State::Resuming;
    if (windowHasKeyboard())
        QMetaObject::invokeMethod(
            this,
            [this] {
                // A stop() or hold() run before this queued call changes the state and cancels it.
                if (state_ == State::Resuming) start();
            },
            Qt::QueuedConnection);
    else
        bound_.start();
}

void HeldGame::stop() {
    timer1_.stop();
    bound_.stop();
    state_ = State::Stopped;
}

bool HeldGame::windowHasKeyboard() const {
    // With no focused window in the application this is false.
    return QGuiApplication::focusWindow() && QGuiApplication::focusWindow() == window_.windowHandle();
}

} // namespace ui
