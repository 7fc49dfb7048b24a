// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace ui {

// On X11, the window's pixels go to the server in its requests instead of
// through shared memory. Qt reads its switch once, as QApplication opens the
// display: the switch is set from construction until opened(), so that the
// programs the game starts (the browser for its web address) do not inherit
// it. A switch the user set stays as it was.
class NoXcbSharedMemory {
public:
    NoXcbSharedMemory();
    NoXcbSharedMemory(const NoXcbSharedMemory&) = delete;
    NoXcbSharedMemory& operator=(const NoXcbSharedMemory&) = delete;
    ~NoXcbSharedMemory() { opened(); }

    // The display is open: the switch has done its work.
    void opened();

private:
    bool ours_;
};

} // namespace ui
