#pragma once

#include "dropla.h"

#include <QKeyEvent>

#include <cstdint>

namespace ui {

// The game's virtual-key code for a Qt key; 0 for keys the game does not know.
inline std::int16_t keyCode(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left:
        return game::KeyLeft;
    case Qt::Key_Up:
        return game::KeyUp;
    case Qt::Key_Right:
        return game::KeyRight;
    case Qt::Key_Down:
        return game::KeyDown;
    case Qt::Key_P:
        return game::KeyP;
    default:
        return 0;
    }
}

// The Shift argument: 1 Shift, 2 Ctrl, 4 Alt.
inline std::int16_t shiftState(Qt::KeyboardModifiers modifiers) {
    return static_cast<std::int16_t>((modifiers & Qt::ShiftModifier ? 1 : 0) |
                                     (modifiers & Qt::ControlModifier ? 2 : 0) |
                                     (modifiers & Qt::AltModifier ? 4 : 0));
}

} // namespace ui
