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

// Some compositors give the keyboard back to a window only a while after its
// modal box has closed: weston fades the box out for about a second first.
// Keys pressed in between never reach the game, so the game goes on only once
// the window is active again, and at the latest after a bound, so that it can
// never stay stopped where the player does not see why.
class FocusReturn : public QObject {
public:
    static constexpr std::chrono::milliseconds Bound{1000};

    FocusReturn(QWidget& window, std::function<void()> onResume, std::chrono::milliseconds bound = Bound);

    // Called as the box closes: resumes at once if the window is active,
    // otherwise on its activation or when the bound runs out.
    void wait();
    // Drops a pending resume: another box opened, or the window closed.
    void cancel();
    bool waiting() const { return bound_.isActive(); }

private:
    void resume();

    QWidget& window_;
    std::function<void()> resume_;
    QTimer bound_;
};

} // namespace ui
