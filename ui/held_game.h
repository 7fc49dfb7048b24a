// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class QWidget;

namespace ui {

// Timer1, and whether the game is held. While a box is open no tick reaches
// the rules. Once it closes, the game goes on when its window has the keyboard
// again: some compositors give the keyboard back only a while after a modal
// box has closed (weston fades the box out for about a second first), and keys
// pressed in between never reach the game. It goes on at the latest after a
// bound, so that it can never stay stopped where the player does not see why.
class HeldGame : public QObject {
public:
    static constexpr std::chrono::milliseconds KeyboardBound{1000};

    // tick runs at each of Timer1's ticks.
    HeldGame(QWidget& window, std::function<void()> tick, std::chrono::milliseconds bound = KeyboardBound);

    const QTimer& timer1() const { return timer1_; }

    // Ticks from now on, one interval apart.
    void start();
    // Setting an interval restarts a running countdown from now, and now is a
    // little after the tick that brought the piece: the countdown is kept when
    // the pace stays (as at the fastest pace), so the beat stays exact.
    void setInterval(int milliseconds);

    // A box opens: no tick until resumeOnceFocused().
    void hold();
    // The box has closed: the game goes on once the window has the keyboard,
    // or after the bound, if it was going when it was held. It goes on from
    // the event loop at the earliest, so that the handler that showed the box
    // can still stop it (the final score ends the game).
    void resumeOnceFocused();
    // The game ends or the window closes: no tick, and no resume pending.
    void stop();

    // Under a box, or after it until the game goes on.
    bool isHeld() const { return state_ == State::Held || state_ == State::Resuming; }

private:
    enum class State { Stopped, Running, Held, Resuming };

    bool windowHasKeyboard() const;

    QWidget& window_;
    QTimer timer1_;
    // The longest wait for the keyboard after a box.
    QTimer bound_;
    State state_ = State::Stopped;
    // The state before hold(): whether to go on after the box.
    bool wasRunning_ = false;
};

} // namespace ui
