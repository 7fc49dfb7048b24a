// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// All painting of the window: the windowless controls, back to front. The
// rest of FormDropla is in form_dropla.cpp.

#include "emboldened_outline.h"
#include "fonts.h"
#include "form_dropla.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

namespace ui {

namespace {

// Qt's glyph cache holds glyphs below 64 device pixels; larger text is filled
// as outlines, which lose the emboldening of a face that has no bold of its
// own (the title at 48 pt, every bold label at a high scale factor).
bool losesSyntheticBold(const QPainter& painter, const QFont& font) {
    if (!font.bold() || font.pixelSize() * painter.device()->devicePixelRatio() < 64) return false;
    // The face's own weight class, from its OS/2 table (QRawFont reports the weight asked for).
    const QByteArray os2 = QRawFont::fromFont(font).fontTable("OS/2");
    if (os2.size() < 6) return false;
    const int weightClass = static_cast<quint8>(os2[4]) << 8 | static_cast<quint8>(os2[5]);
    return weightClass < QFont::DemiBold;
}

// One line of text as outlines, grown as FreeType emboldens a glyph: by a
// 24th of the em, half on each side.
void drawEmboldened(QPainter& painter, const QRectF& area, Qt::Alignment align, const QString& text) {
    const QFont& font = painter.font();
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    qreal x = area.left();
    if (align & Qt::AlignRight) x = area.right() - width;
    if (align & Qt::AlignHCenter) x = area.center().x() - width / 2;
    QPainterPath outline;
    outline.addText(QPointF(x, area.top() + metrics.ascent()), font, text);

    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(emboldened(outline, font.pixelSize() / 24.0), painter.pen().color());
    painter.restore();
}

} // namespace

void FormDropla::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion& exposed = event->region();
    painter.fillRect(event->rect(), toQColor(BackColour));
    for (const Item& item : Scenery) paintItem(painter, item, exposed);
}

void FormDropla::paintCells(QPainter& painter, game::Grid grid, const QRegion& exposed) const {
    const CellState& state = cells(grid);
    // A tick exposes a few cells of the 250: the bounds of what is exposed
    // rule out the rest before the exact, dearer test.
    const QRectF bounds = exposed.boundingRect();
    for (int index = 0; index < game::gridSize(grid); ++index) {
        const QRectF outer = cellRect(grid, index);
        if (!outer.intersects(bounds) || !exposed.intersects(outer.toAlignedRect())) continue;
        painter.fillRect(outer, toQColor(state.border[index]));
        if (state.solid[index]) painter.fillRect(outer.adjusted(1, 1, -1, -1), toQColor(state.fill[index]));
    }
}

void FormDropla::paintItem(QPainter& painter, const Item& item, const QRegion& exposed) const {
    // A grid is painted cell by cell, each where it is exposed.
    if (item.kind == Kind::Cells) {
        paintCells(painter, item.grid, exposed);
        return;
    }
    const QRectF area = item.role == Role::Score ? scoreLabelRect() : pixels(item.x, item.y, item.w, item.h);
    const qreal halfPen = item.penPixels / 2.0;
    if (!exposed.intersects(area.adjusted(-halfPen, -halfPen, halfPen, halfPen).toAlignedRect())) return;

    if (item.kind == Kind::Line) {
        painter.setPen(QPen(toQColor(*item.colour), item.penPixels, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(area.topLeft(), area.bottomRight());
    } else if (item.kind == Kind::RoundedBox) {
        // The border lies inside the shape's bounds.
        const QRectF inside = area.adjusted(halfPen, halfPen, -halfPen, -halfPen);
        // A rounded box's corner curves over a third of its shorter side.
        const qreal radius = std::min(area.width(), area.height()) / 6;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(toQColor(*item.colour), item.penPixels));
        painter.setBrush(item.fill ? QBrush(toQColor(*item.fill)) : Qt::NoBrush);
        painter.drawRoundedRect(inside, radius, radius);
        painter.setRenderHint(QPainter::Antialiasing, false);
    } else {
        // A label clips its text to its own bounds and shows an ampersand as it is.
        const QString text = item.role == Role::Score ? scoreText_ : QString::fromUtf8(item.text);
        painter.setFont(fontFor(item.font));
        painter.setPen(item.colour ? toQColor(*item.colour) : palette().color(QPalette::WindowText));
        if (losesSyntheticBold(painter, painter.font()))
            drawEmboldened(painter, area, item.align, text);
        else
            painter.drawText(area, static_cast<int>(item.align | Qt::AlignTop | Qt::TextWordWrap), text);
    }
}

} // namespace ui
