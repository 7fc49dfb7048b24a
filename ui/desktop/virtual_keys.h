// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QKeyEvent>

#include <cstdint>

namespace ui {

// The game's virtual-key code for a key press, 0 for keys the game does not
// know. Like the platform the game comes from, a letter key is named by the
// Latin letter it types, or, on a layout without Latin letters, by the letter
// of its place on a US keyboard; modifiers never change which key it is.
std::int16_t virtualKey(const QKeyEvent& event);

// The same for a platform that names keys by xkb keycode (the evdev code + 8)
// and keysym, as X11 and Wayland do. qtKey is Qt's name for the key.
std::int16_t xkbVirtualKey(int qtKey, std::uint32_t keycode, std::uint32_t keysym);

// The Shift argument: 1 Shift, 2 Ctrl, 4 Alt.
inline std::int16_t shiftState(Qt::KeyboardModifiers modifiers) {
    return static_cast<std::int16_t>((modifiers & Qt::ShiftModifier ? 1 : 0) |
                                     (modifiers & Qt::ControlModifier ? 2 : 0) |
                                     (modifiers & Qt::AltModifier ? 4 : 0));
}

} // namespace ui
