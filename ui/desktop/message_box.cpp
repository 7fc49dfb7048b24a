// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>

namespace ui {

namespace {

// Qt's Wayland title bar: a 14 px title, centred over the whole bar; on the
// right three 18 px buttons, 5 px apart, 8 px from the edge, and 5 px clear of
// the title; on the left the 22 px icon after 3 + 5 px. The title bar of a
// desktop's window manager is no more crowded than that.
constexpr int TitlePixels = 14;
constexpr int ButtonsSide = 3 * 18 + 2 * 5 + 8 + 5;
constexpr int FrameSides = 2 * 3;

} // namespace

int widthForTitle(const QString& title) {
    QFont font = QApplication::font();
    font.setPixelSize(TitlePixels);
    font.setBold(true); // some title bars set it bold
    const int text = QFontMetrics(font).horizontalAdvance(title);
    return text + 2 * ButtonsSide - FrameSides;
}

void showMessageBox(QWidget& owner, const QString& title, const QString& prompt) {
    QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok, &owner,
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
    // QMessageBox fixes its size from its layout as it opens, so the width
    // goes into the layout: a spacer as wide as the box inside its margins.
    auto* layout = qobject_cast<QGridLayout*>(box.layout());
    const QMargins margins = layout->contentsMargins();
    layout->addItem(new QSpacerItem(widthForTitle(title) - margins.left() - margins.right(), 0),
                    layout->rowCount(), 0, 1, layout->columnCount());
    box.exec();
}

} // namespace ui
