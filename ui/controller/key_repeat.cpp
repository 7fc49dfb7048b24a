// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "key_repeat.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <cmath>
#include <utility>

namespace ui {

std::chrono::milliseconds KeyRepeat::desktopInterval() {
    // Repeats per second. Qt 6.5 gives the rate as a fraction and deprecates
    // the whole number that Qt 6.4 has.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const double rate = QGuiApplication::styleHints()->keyboardAutoRepeatRateF();
#else
    const double rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
#endif
    // A platform that reports no rate gets Qt's own default, 30 a second.
    const double perSecond = rate > 0 ? rate : 30;
    return std::chrono::milliseconds(std::lround(1000 / perSecond));
}

KeyRepeat::KeyRepeat(Clock clock, std::chrono::milliseconds delay, std::chrono::milliseconds interval)
    : clock_(std::move(clock)), delay_(delay), interval_(interval) {}

void KeyRepeat::hold(Held held) {
    held_ = held;
    next_ = clock_() + delay_;
}

void KeyRepeat::letGo(Held held) {
    if (held_ == held) held_.reset();
}

std::optional<KeyRepeat::Held> KeyRepeat::due() {
    if (!held_) return std::nullopt;
    const auto now = clock_();
    if (now < next_) return std::nullopt;
    next_ += interval_;
    // After a stall the beat starts again from now instead of catching up.
    if (next_ <= now) next_ = now + interval_;
    return held_;
}

} // namespace ui
