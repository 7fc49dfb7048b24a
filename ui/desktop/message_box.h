// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QWidget;

namespace ui {

// The game's modal box: a prompt and OK, titled with the game's name, owned by
// the window it holds (its transient child, which X11 window managers centre
// over it, and modal, which Wayland compositors that know modal dialogs centre
// over it). It offers no minimise or maximise button, it is wide enough for
// its title to show in full in a title bar, and where a compositor maximises
// it all the same, its prompt and OK stay together in its middle.
void showMessageBox(QWidget& owner, const QString& title, const QString& prompt);

// The narrowest box whose title shows in full in Qt's own Wayland title bar,
// measured in the font that title bar draws it with: the application's font
// at 14 px. That bar centres the title over its whole width and clips it
// between the window icon on the left and three buttons on the right; a
// desktop's own title bar has fewer buttons beside the title.
int widthForTitle(const QString& title);

// Widens a box to widthForTitle(its title) through the grid layout that
// QMessageBox builds for itself, the one width it keeps as it opens. False,
// and the box as it was, where there is no such layout.
bool widenForTitle(QWidget& box);

} // namespace ui
