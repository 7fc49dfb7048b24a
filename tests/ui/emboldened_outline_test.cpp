// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The title's letters are emboldened by growing their outlines as FreeType
// grows a glyph: every edge moves out by half the strength, corners meet.

#include "emboldened_outline.h"
#include "row_names.h"

#include <QPainterPath>
#include <QPolygonF>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// A square whose top edge is a curve with both handles on its end point.
QPainterPath cornerCurve() {
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(10, 0, 10, 0, 10, 0);
    path.lineTo(10, 10);
    path.lineTo(0, 10);
    path.closeSubpath();
    return path;
}

struct Case {
    const char* name;
    QPainterPath outline;
    QRectF grownBounds;
};

std::string rowName(const Case& c) { return c.name; }
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class Emboldened : public ::testing::TestWithParam<Case> {};

TEST_P(Emboldened, GrowsEveryEdgeByHalfTheStrength) {
    const QPainterPath grown = ui::emboldened(GetParam().outline, 2.0);
    // Every case has a top edge from (0, 0) to (10, 0): it moves up along its
    // whole length, and its right-hand corner up and to the right.
    EXPECT_TRUE(grown.contains(QPointF(5, -0.9)));
    EXPECT_TRUE(grown.contains(QPointF(10.5, -0.5)));
    const QRectF bounds = grown.boundingRect();
    const QRectF expected = GetParam().grownBounds;
    EXPECT_NEAR(bounds.left(), expected.left(), 1e-9);
    EXPECT_NEAR(bounds.top(), expected.top(), 1e-9);
    EXPECT_NEAR(bounds.right(), expected.right(), 1e-9);
    EXPECT_NEAR(bounds.bottom(), expected.bottom(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, Emboldened,
    ::testing::Values(
        Case{"Clockwise", polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), QRectF(-1, -1, 12, 12)},
        Case{"Anticlockwise", polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), QRectF(-1, -1, 12, 12)},
        // A curve's handles on its end point move with it instead of staying behind.
        Case{"RepeatedPoint", cornerCurve(), QRectF(-1, -1, 12, 12)},
        // A right-angled triangle's corners meet where its widened edges do.
        Case{"Triangle", polygon({{0, 0}, {10, 0}, {0, 10}}),
             QRectF(-1, -1, 12 + std::sqrt(2.0), 12 + std::sqrt(2.0))}),
    RowNames());

// A ring (a letter O) is an outer contour and a hole running the other way:
// the letter grows outwards and its hole shrinks.
TEST(EmboldenedRing, TheHoleShrinks) {
    QPainterPath ring = polygon({{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    ring.addPath(polygon({{5, 5}, {5, 15}, {15, 15}, {15, 5}}));
    const QPainterPath grown = ui::emboldened(ring, 2.0);
    EXPECT_TRUE(grown.contains(QPointF(-0.5, -0.5)));
    EXPECT_TRUE(grown.contains(QPointF(5.5, 5.5)));
    EXPECT_FALSE(grown.contains(QPointF(6.5, 6.5)));
}

// Curves keep their kind: handles move with their points.
TEST(EmboldenedCurve, StaysACurve) {
    QPainterPath blob;
    blob.moveTo(0, 0);
    blob.cubicTo(10, -10, 20, -10, 30, 0);
    blob.lineTo(0, 0);
    const QPainterPath grown = ui::emboldened(blob, 2.0);
    ASSERT_EQ(grown.elementCount(), blob.elementCount());
    for (int i = 0; i < blob.elementCount(); ++i)
        EXPECT_EQ(grown.elementAt(i).type, blob.elementAt(i).type) << i;
    EXPECT_LT(grown.boundingRect().top(), blob.boundingRect().top());
}

} // namespace
