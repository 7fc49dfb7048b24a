// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace ui {

// The repeat of a held control, as a keyboard repeats its last key held down:
// a first repeat after a delay, then one at every interval, until it is let go
// or another control is pressed. It keeps time by the clock it is given and
// repeats only when asked, at each poll of the controllers.
class KeyRepeat {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Which control of which controller is held.
    struct Held {
        std::int32_t controller;
        int control;
        friend bool operator==(const Held&, const Held&) = default;
    };

    // The desktop's repeat rate as Qt knows it, and a fixed first delay,
    // for which Qt has no setting.
    static std::chrono::milliseconds desktopInterval();
    static constexpr std::chrono::milliseconds Delay{500};

    explicit KeyRepeat(Clock clock, std::chrono::milliseconds delay = Delay,
                       std::chrono::milliseconds interval = desktopInterval());

    void hold(Held held);
    // Stops the repeat if it is this control's.
    void letGo(Held held);
    // Another control was pressed.
    void stop() { held_.reset(); }

    // The held control if a repeat is due now; the next one is then due an
    // interval later. At most one per call, as a keyboard never repeats in bursts.
    std::optional<Held> due();

    std::chrono::milliseconds interval() const { return interval_; }

private:
    Clock clock_;
    std::chrono::milliseconds delay_;
    std::chrono::milliseconds interval_;
    std::optional<Held> held_;
    std::chrono::steady_clock::time_point next_;
};

} // namespace ui
