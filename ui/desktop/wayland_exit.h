// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace ui {

// Ends the program with status once its event loop has returned. On Wayland
// it ends at once, before Qt takes its platform plugin down: Qt 6.4's Wayland
// display can deadlock there (the display waits for its event thread, which
// waits in wl_display_read_events for a read that will never come), and the
// game would linger unseen after its window has closed. By then the game's
// window is gone and nothing is left to save.
void endIfOnWayland(int status);

} // namespace ui
