// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace ui {

// Ends the program with status once its event loop has returned. On Wayland
// it ends at once, before Qt takes its platform plugin down: there Qt's
// Wayland display, as it is destroyed, stops its event thread and waits for
// it, while that thread waits in wl_display_read_events for a read that never
// comes. The game would linger unseen after its window has closed: on
// weston, in 2 of 30 ends with Qt 6.4.2, 7 of 30 with Qt 6.8.2 and 10 of 30
// with Qt 6.11.2, and in none of 30 with this in place on 6.11.2. By then the
// game's window is gone and nothing is left to save. With a Qt newer than
// those measured it does nothing: the first such Qt is to be measured again.
void endIfOnWayland(int status);

} // namespace ui
