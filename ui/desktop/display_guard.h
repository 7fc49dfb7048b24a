// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace ui {

// Stands guard while the application connects to its display. Qt's messages
// wait until then; if no display can be opened, Qt's fatal error becomes one
// line on stderr saying so and how to get one, and the program ends with
// status 1 instead of an abort.
class DisplayGuard {
public:
    DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
    ~DisplayGuard() { opened(); }

    // The display is open: Qt's messages go out as before, the held ones first.
    void opened();

private:
    bool holding_ = true;
};

} // namespace ui
