// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "speed_button_arrows.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>

namespace ui {

namespace {

// Filters key presses on a group's buttons: Left or Right clicks the nearest button on that side,
// and every other key passes through untouched.
class ArrowKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
        const auto* focused = static_cast<QAbstractButton*>(watched);
        if (QAbstractButton* next = neighbour(*focused, key == Qt::Key_Left ? -1 : 1)) next->click();
        // The arrow is consumed even at the end of the row where no neighbour exists, so Qt's own
        // arrow handling never runs on these buttons.
        return true;
    }

private:
    // The nearest button of the group on the given side, by where the buttons stand.
    static QAbstractButton* neighbour(const QAbstractButton& from, int side) {
        const int x = from.geometry().center().x();
        QAbstractButton* nearest = nullptr;
        int nearestDistance = 0;
        for (QAbstractButton* button : from.group()->buttons()) {
            // Multiplying by side makes buttons on the wanted side positive. For example, a centre
            // at 40 seen from 100 with side -1 gives 60, and the button itself gives 0.
            const int distance = (button->geometry().center().x() - x) * side;
            if (distance > 0 && (!nearest || distance < nearestDistance)) {
                nearest = button;
                nearestDistance = distance;
            }
        }
        return nearest;
    }
};

} // namespace

void chooseNeighboursByArrowKeys(QButtonGroup& group) {
    auto* arrows = new ArrowKeys(&group); // goes with the group
    // Only buttons already in the group get the filter; later additions would not.
    for (QAbstractButton* button : group.buttons()) button->installEventFilter(arrows);
}

} // namespace ui
