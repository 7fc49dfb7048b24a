// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QButtonGroup;

namespace ui {

// Left and Right on a speed button choose its neighbour in that direction, as
// a click on it would, and leave the focus where that click puts it:
// optSpeed_Click hands it back to Picture1, and that hand-back comes last.
// Qt's own arrow keys in a button group click the neighbour and then move the
// focus onto it, so the buttons would keep the focus and every later arrow key
// would change the speed as well as steer; nor do they click anything while
// the focused button is not the chosen one, as after a Tab.
void chooseNeighboursByArrowKeys(QButtonGroup& group);

} // namespace ui
