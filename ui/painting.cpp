// All painting of the window: the windowless controls, back to front.

#include "fonts.h"
#include "form_dropla.h"

#include <QPaintEvent>
#include <QPainter>

namespace ui {

void FormDropla::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion& exposed = event->region();
    painter.fillRect(event->rect(), toQColor(BackColour));
    for (const Item& item : Scenery) paintItem(painter, item, exposed);
}

void FormDropla::paintCells(QPainter& painter, game::Grid grid, const QRegion& exposed) const {
    const CellState& state = cells(grid);
    for (int index = 0; index < game::gridSize(grid); ++index) {
        const QRectF outer = cellRect(grid, index);
        if (!exposed.intersects(outer.toAlignedRect())) continue;
        painter.fillRect(outer, toQColor(state.border[index]));
        if (state.solid[index]) painter.fillRect(outer.adjusted(1, 1, -1, -1), toQColor(state.fill[index]));
    }
}

void FormDropla::paintItem(QPainter& painter, const Item& item, const QRegion& exposed) const {
    if (item.kind == Kind::Cells) {
        paintCells(painter, item.grid, exposed);
        return;
    }
    const QRectF area = item.role == Role::Score ? scoreLabelRect() : pixels(item.x, item.y, item.w, item.h);
    const qreal halfPen = item.penPixels / 2.0;
    if (!exposed.intersects(area.adjusted(-halfPen, -halfPen, halfPen, halfPen).toAlignedRect())) return;

    switch (item.kind) {
    case Kind::Line:
        painter.setPen(QPen(toQColor(*item.colour), item.penPixels, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(area.topLeft(), area.bottomRight());
        break;
    case Kind::Box:
    case Kind::RoundedBox: {
        // The border lies inside the shape's bounds.
        const QRectF inside = area.adjusted(halfPen, halfPen, -halfPen, -halfPen);
        const qreal radius = item.kind == Kind::RoundedBox ? std::min(area.width(), area.height()) / 6 : 0;
        painter.setRenderHint(QPainter::Antialiasing, item.kind == Kind::RoundedBox);
        painter.setPen(QPen(toQColor(*item.colour), item.penPixels));
        painter.setBrush(item.fill ? QBrush(toQColor(*item.fill)) : Qt::NoBrush);
        painter.drawRoundedRect(inside, radius, radius);
        painter.setRenderHint(QPainter::Antialiasing, false);
        break;
    }
    case Kind::Label:
        painter.setFont(fontFor(item.font));
        painter.setPen(item.colour ? toQColor(*item.colour) : palette().color(QPalette::WindowText));
        painter.drawText(area, static_cast<int>(item.align | Qt::AlignTop | Qt::TextWordWrap),
                         item.role == Role::Score ? scoreText_ : QString::fromUtf8(item.text));
        break;
    case Kind::Cells:
        break;
    }
}

} // namespace ui
