// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "message_box.h"

#include "qt_title_bar.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStaticText>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Room either side beyond the clip of Qt's title bar, so that the title never touches it.
constexpr int Gap = 5;

} // namespace

int widthForTitle(const QString& title) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(qt_title_bar::TitlePixels);
    // The title bar lays the title out as a QStaticText in that font.
    QStaticText text(title);
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform(), font);
    const int needed = static_cast<int>(std::ceil(text.size().width()));
    // Centred over the bar, the title meets the clip on its wider side first.
    const int side = std::max(qt_title_bar::ClipLeft, qt_title_bar::ClipRight) + Gap;
    return needed + 2 * side - 2 * qt_title_bar::Frame;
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
