// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "message_box.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStaticText>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Qt's Wayland title bar ("bradient", the same in Qt 6.4 and 6.8): a frame of
// 3 px on either side; the title in the application's font at 14 px, centred
// over the whole bar; it shows right of the 22 px window icon, which sits
// 3 + 5 px in, and 5 px clear of it; and left of three 18 px buttons, 5 px
// apart and 8 px from the right edge, and 5 px clear of them.
constexpr int TitlePixels = 14;
constexpr int Frame = 3;
constexpr int ClipLeft = Frame + 5 + 22 + 5;
constexpr int ClipRight = 3 * 18 + 2 * 5 + 8 + 5;
// Room either side beyond the clip, so that the title never touches it.
constexpr int Gap = 5;

} // namespace

int widthForTitle(const QString& title) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(TitlePixels);
    // The title bar lays the title out as a QStaticText in that font.
    QStaticText text(title);
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform(), font);
    const int needed = static_cast<int>(std::ceil(text.size().width()));
    // Centred over the bar, the title meets the clip on its wider side first.
    const int side = std::max(ClipLeft, ClipRight) + Gap;
    return needed + 2 * side - 2 * Frame;
}

bool widenForTitle(QWidget& box) {
    // QMessageBox fixes its size from its layout as it opens, so the width
    // goes into the layout: a spacer as wide as the box inside its margins.
    auto* layout = qobject_cast<QGridLayout*>(box.layout());
    if (!layout) return false;
    const QMargins margins = layout->contentsMargins();
    layout->addItem(new QSpacerItem(widthForTitle(box.windowTitle()) - margins.left() - margins.right(), 0),
                    layout->rowCount(), 0, 1, layout->columnCount());
    return true;
}

void showMessageBox(QWidget& owner, const QString& title, const QString& prompt) {
    QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok, &owner,
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
    widenForTitle(box);
    // A box larger than its contents (maximised where a compositor insists)
    // keeps them at their size in its middle instead of strewing them to its
    // corners.
    if (box.layout()) box.layout()->setAlignment(Qt::AlignCenter);
    box.exec();
}

} // namespace ui
