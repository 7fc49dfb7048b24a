// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "emboldened_outline.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {
namespace {

struct Point {
    QPointF at;
    QPainterPath::ElementType type;
};
using Contour = std::vector<Point>;

// The outline's closed contours, each without the point that repeats its start.
std::vector<Contour> contoursOf(const QPainterPath& outline) {
    std::vector<Contour> contours;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element element = outline.elementAt(i);
        if (element.isMoveTo() || contours.empty()) contours.emplace_back();
        contours.back().push_back({element, element.type});
    }
    for (Contour& contour : contours)
        if (contour.size() > 1 && contour.back().at == contour.front().at) contour.pop_back();
    return contours;
}

// Twice the signed area of all contours: its sign tells which side is outside.
qreal signedArea(const std::vector<Contour>& contours) {
    qreal area = 0;
    for (const Contour& contour : contours)
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const QPointF& a = contour[i].at;
            const QPointF& b = contour[(i + 1) % contour.size()].at;
            area += a.x() * b.y() - b.x() * a.y();
        }
    return area;
}

struct Edge {
    QPointF unit;
    qreal length = 0;
};

Edge edgeBetween(const QPointF& from, const QPointF& to) {
    const QPointF d = to - from;
    const qreal length = std::hypot(d.x(), d.y());
    return {length > 0 ? d / length : QPointF(), length};
}

// How far the point between two edges moves, for a half-strength of half.
QPointF shiftAt(const Edge& in, const Edge& out, qreal half, qreal outside) {
    const qreal cosine = QPointF::dotProduct(in.unit, out.unit);
    // A turn of more than about 160 degrees is left where it is.
    if (in.length == 0 || out.length == 0 || cosine <= -0.9375) return {};
    const qreal d = cosine + 1;
    // The bisector's normal, pointing outside.
    const QPointF normal = QPointF(in.unit.y() + out.unit.y(), -(in.unit.x() + out.unit.x())) * outside;
    const qreal turn = (out.unit.x() * in.unit.y() - out.unit.y() * in.unit.x()) * outside;
    const qreal shorter = std::min(in.length, out.length);
    return normal * (half * turn <= shorter * d ? half / d : shorter / turn);
}

} // namespace

QPainterPath emboldened(const QPainterPath& outline, qreal strength) {
    std::vector<Contour> contours = contoursOf(outline);
    const qreal outside = signedArea(contours) > 0 ? 1 : -1;
    QPainterPath grown;
    grown.setFillRule(outline.fillRule());
    for (const Contour& contour : contours) {
        const std::size_t n = contour.size();
        std::vector<QPointF> moved(n);
        for (std::size_t i = 0; i < n; ++i) {
            const QPointF& here = contour[i].at;
            // Points that coincide move as one: their edges run to the nearest other points.
            std::size_t before = (i + n - 1) % n;
            while (before != i && contour[before].at == here) before = (before + n - 1) % n;
            std::size_t after = (i + 1) % n;
            while (after != i && contour[after].at == here) after = (after + 1) % n;
            moved[i] = here + shiftAt(edgeBetween(contour[before].at, here),
                                      edgeBetween(here, contour[after].at), strength / 2, outside);
        }
        grown.moveTo(moved[0]);
        for (std::size_t i = 1; i < n; ++i) {
            if (contour[i].type == QPainterPath::CurveToElement && i + 2 < n + 1) {
                grown.cubicTo(moved[i], moved[i + 1], moved[(i + 2) % n]);
                i += 2;
            } else {
                grown.lineTo(moved[i]);
            }
        }
        grown.closeSubpath();
    }
    return grown;
}

} // namespace ui
