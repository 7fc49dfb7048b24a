// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The window as a screen reader reads it. The window paints its labels
// itself, so Qt knows nothing of them: its accessible interface adds them as
// children of their own, from the layout table, beside the real controls,
// which get their roles and names here too. Nothing of this is built until
// an assistive tool asks for it.

#include <QAccessible>
#include <QString>

namespace ui {

class FormDropla;

// What having the keyboard focus on Picture1 means for the player.
inline const QString Picture1Name =
    QStringLiteral("Well: the arrow keys move and turn the piece, Down drops it, P pauses");
inline const QString ScoreName = QStringLiteral("Score");
inline const QString PreviewName = QStringLiteral("Next piece");

// The factory of the window's interfaces, installed once per application.
QAccessibleInterface* accessibleFormFactory(const QString& className, QObject* object);

// Tells a listening assistive tool that the score shows another number: one
// value change, and where Qt has them an announcement.
void announceScore(FormDropla& form);

} // namespace ui
