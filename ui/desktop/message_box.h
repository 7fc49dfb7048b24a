// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QWidget;

namespace ui {

// The game's modal box: a prompt and OK, titled with the game's name, owned by
// the window it holds (its transient child, which X11 window managers centre
// over it). It offers no minimise or maximise button, and it is wide enough
// for its title to show in full in a title bar.
void showMessageBox(QWidget& owner, const QString& title, const QString& prompt);

// The narrowest box whose title fits a title bar: a title bar centres its
// title between the window icon on the left and three buttons on the right.
// Qt's own Wayland decoration, with no room to spare, cut "Orvan's Dropla" to
// "rvan's".
int widthForTitle(const QString& title);

} // namespace ui
