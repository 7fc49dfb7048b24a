// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The window as laid out: its own properties, the controls at their places,
// and pixel probes on a grab of the real window.

#include "shown_form.h"
#include "window_probes.h"

#include "fonts.h"
#include "installed_face.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <array>

namespace {

using probes::describe;
using probes::near;

using probes::Ink;
using probes::inkOf;

// Each call to picture grabs the window as drawn at that moment, so changes made first
// (setFillColor, setScoreCaption) show in the next grab.
class Layout : public ShownForm {
protected:
    QImage picture() { return form.grab().toImage(); }
};

TEST_F(Layout, WindowIsFixedWithCloseButtonAndSystemMenuOnly) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Orvan's D*opla"));
    EXPECT_EQ(form.size(), QSize(432, 414));
    // Minimum and maximum both equal to the size pin the window at 432 x 414.
    EXPECT_EQ(form.minimumSize(), QSize(432, 414));
    EXPECT_EQ(form.maximumSize(), QSize(432, 414));
    // The flags are read from the window handle, so these checks see what the platform window was
    // given and not only what the widget asked for.
    const Qt::WindowFlags flags = form.windowHandle()->flags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(Layout, WindowOpensCentredWithItsIcon) {
    const QPoint centre = form.screen()->availableGeometry().center();
    // A Manhattan distance of at most 2 lets the centring round by one pixel on each axis, e.g. an
    // odd leftover width and height put the frame centre off by (1, 1).
    EXPECT_LE((form.frameGeometry().center() - centre).manhattanLength(), 2)
        << "window at " << form.frameGeometry().x() << ", " << form.frameGeometry().y();

    const QIcon icon = form.windowIcon();
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    const QImage image = icon.pixmap(32, 32).toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    EXPECT_NE(image.pixelColor(0, 0), image.pixelColor(2, 16)) << "the well's side stands out";
}

TEST_F(Layout, PixelsMatchTheLayoutAtStart) {
    const QImage shot = picture();
    ASSERT_EQ(shot.size(), QSize(432, 414));
    // Each probe tests one pixel, and near() accepts a colour within the tolerance window_probes
    // sets.
    for (const probes::Probe& probe : probes::AtStart) {
        const QColor seen = shot.pixelColor(probe.at);
        EXPECT_TRUE(near(seen, probe.colour))
            << probe.what << " at " << probe.at.x() << ", " << probe.at.y() << ": wanted "
            << describe(probe.colour).toStdString() << ", seen " << describe(seen).toStdString();
    }
}

// grid and index pick the cell setFillColor paints; border is the outline colour the cell must
// keep when only its fill changes.
struct CellCase {
    game::Grid grid;
    int index;
    QPoint topLeft; // of the 17 x 17 pixel cell, border included
    QColor border;
};

TEST_F(Layout, CellsShowBorderAndFillAtTheirPlaces) {
    // Board cells number along a row first, ten to a row, and step 16 pixels: index 125 is row 13,
    // column 6, so x = 6 + 5 * 16 = 86 and y = 388 - 12 * 16 = 196. Preview cells run four to a
    // row from (202, 268): index 11 is row 3, column 4, at (250, 300). At a 16 pixel step, 17
    // pixel cells share their border pixels with their neighbours.
    const std::array<CellCase, 9> cells{{
        {game::Grid::Board, 0, {6, 388}, probes::White},    // column 1, row 1
        {game::Grid::Board, 9, {150, 388}, probes::White},  // column 10, row 1
        {game::Grid::Board, 125, {86, 196}, probes::White}, // column 6, row 13
        {game::Grid::Board, 240, {6, 4}, probes::White},    // column 1, row 25
        {game::Grid::Board, 249, {150, 4}, probes::White},  // column 10, row 25
        {game::Grid::Preview, 0, {202, 268}, probes::LightGrey},
        {game::Grid::Preview, 3, {250, 268}, probes::LightGrey},
        {game::Grid::Preview, 5, {218, 284}, probes::LightGrey},
        {game::Grid::Preview, 11, {250, 300}, probes::LightGrey},
    }};
    const QColor fill(200, 0, 200);
    // Every cell is painted before the single grab, so one picture serves all nine checks.
    for (const CellCase& cell : cells) form.setFillColor(cell.grid, cell.index, game::rgb(200, 0, 200));
    const QImage shot = picture();

    for (const CellCase& cell : cells) {
        SCOPED_TRACE(testing::Message()
                     << (cell.grid == game::Grid::Board ? "Shape1(" : "Shape3(") << cell.index << ")");
        const QRect outer(cell.topLeft, QSize(17, 17));
        int wrongBorder = 0;
        int wrongFill = 0;
        // Mismatches are counted rather than asserted per pixel, so a bad cell reports one line
        // for its border and one for its fill, not up to 289.
        for (int y = outer.top(); y <= outer.bottom(); ++y)
            for (int x = outer.left(); x <= outer.right(); ++x) {
                const bool onBorder =
                    x == outer.left() || x == outer.right() || y == outer.top() || y == outer.bottom();
                const QColor seen = shot.pixelColor(x, y);
                // Colours are compared exactly here: a cell's border and fill carry no tolerance.
                if (onBorder && seen != cell.border) ++wrongBorder;
                if (!onBorder && seen != fill) ++wrongFill;
            }
        EXPECT_EQ(wrongBorder, 0) << "border pixels not in the border colour";
        EXPECT_EQ(wrongFill, 0) << "inner pixels not in the fill colour";
    }
}

TEST_F(Layout, LabelsShowTheirTextInTheirColoursInsideTheirBounds) {
    const QImage shot = picture();
    for (const probes::LabelText& label : probes::LabelTexts) {
        SCOPED_TRACE(label.name);
        // More than 20 pixels near the label's colour inside its bounds count as text being drawn.
        EXPECT_GT(inkOf(shot, label.area, label.colour, label.tolerance).count, 20) << "no text seen";
        // Every label is left clear of its own colour outside its bounds nearby.
        const QRect around = label.area.adjusted(-3, -3, 3, 3);
        // Looking 3 pixels past each side and requiring the ink's left and right to stay inside
        // the bounds catches text that spills out sideways.
        const Ink all = inkOf(shot, around, label.colour, label.tolerance);
        EXPECT_GE(all.left, label.area.left());
        EXPECT_LE(all.right, label.area.right());
    }
}

TEST_F(Layout, LabelsAlignTheirText) {
    const QImage shot = picture();
    const Ink address = inkOf(shot, {180, 87, 246, 29}, probes::Yellow, 60);
    // Label1's box starts at x 180, so its ink may begin at most 4 pixels in.
    EXPECT_LE(address.left, 184) << "Label1 is left-aligned";

    const QRect title(194, 22, 241, 73);
    const Ink heading = inkOf(shot, title, probes::Navy, 16);
    // The centre of the ink span must fall within 6 pixels of the box centre, (194 + 434) / 2 =
    // 314.
    EXPECT_NEAR((heading.left + heading.right) / 2.0, title.center().x(), 6.0) << "Label5 is centred";

    // lblCredits is right-aligned, and its ampersand is a character, not a
    // mnemonic marker: the underline spans the whole text. Its box is as wide
    // as Tahoma's text; a wider look-alike overflows it.
    if (!faceInstalled("Tahoma")) GTEST_SKIP() << faceAbsent("Tahoma");
    const QRect credits(224, 393, 198, 14);
    const Ink credit = inkOf(shot, credits, probes::Yellow, 60);
    // credits.right() is 224 + 198 - 1 = 421, so the ink must reach x 419.
    EXPECT_GE(credit.right, credits.right() - 2);
    const QString text = QString::fromUtf8(ui::CreditText);
    ASSERT_TRUE(text.contains(QLatin1Char('&')));
    const qreal width =
        QFontMetricsF(ui::fontFor({"Tahoma", 8.25, false, false, true})).horizontalAdvance(text);
    // The width is measured over the whole text, ampersand included; if the ampersand were taken
    // as a mnemonic marker and left out, the ink would start to the right of 422 - width.
    EXPECT_NEAR(credit.left, credits.right() + 1 - width, 2.0);
}

TEST_F(Layout, Line4LiesInFrontOfTheTitle) {
    const QImage shot = picture();
    // The title's letters reach across the line's rows...
    EXPECT_GT(inkOf(shot, {194, 58, 238, 18}, probes::Navy, 16).count, 50);
    // ...yet the line is unbroken over them.
    for (int y : {66, 67})
        for (int x = 212; x < 432; ++x)
            ASSERT_EQ(shot.pixelColor(x, y), probes::Red) << "at " << x << ", " << y;
}

TEST_F(Layout, ScoreLabelGrowsToTheRightFromAFixedLeftEdge) {
    const QRect band(190, 148, 242, 45);
    const Ink start = inkOf(picture(), band, probes::LightCyan, 60);
    ASSERT_GT(start.count, 0);
    EXPECT_GE(start.left, 198);
    EXPECT_LE(start.right, 198 + 20);

    form.setScoreCaption("123456");
    const Ink longer = inkOf(picture(), band, probes::LightCyan, 60);
    // 2970 twips is 198 pixels at 15 twips per pixel, the same left edge the start caption is
    // checked against.
    EXPECT_NEAR(longer.left, start.left, 1) << "the left edge stays at 2970 twips";
    EXPECT_NEAR(longer.top, start.top, 1) << "the top edge stays";
    const qreal width = QFontMetricsF(ui::fontFor({"Comic Sans MS", 24, true})).horizontalAdvance("123456");
    // Up to 8 pixels of slack, since the advance includes space after the last glyph that holds no
    // ink.
    EXPECT_GE(longer.right, 198 + width - 8) << "six digits are shown in full";
}

struct ButtonCase {
    int index;
    QRect geometry;
};

TEST_F(Layout, ChildWidgetsAtTheirPlacesWithTheHigherButtonInFront) {
    // Each button starts one pixel before the previous one ends, e.g. 193 + 52 = 245, but button 1
    // starts at 244.
    const std::array<ButtonCase, 4> buttons{{
        {0, {193, 362, 52, 22}},
        {1, {244, 362, 55, 22}},
        {2, {298, 362, 63, 22}},
        {3, {360, 362, 63, 22}},
    }};
    for (const ButtonCase& button : buttons) {
        SCOPED_TRACE(button.index);
        QPushButton* widget = form.speedButton(button.index);
        EXPECT_EQ(widget->geometry(), button.geometry);
        // 16 pixels is 12 points at 96 DPI.
        EXPECT_EQ(QFontInfo(widget->font()).pixelSize(), 16);
        // Neighbours share a pixel column: the higher index covers it.
        if (button.index > 0) {
            // Mid-height in the shared column, the hit test must return the higher-index button,
            // the one drawn in front.
            EXPECT_EQ(form.childAt(button.geometry.left(), 370), widget);
        }
    }
    EXPECT_EQ(form.picture1()->geometry(), QRect(177, 123, 9, 8));
}

TEST_F(Layout, ClicksOnLabelsAndShapesLeaveTheFocusOnPicture1) {
    const std::array<QPoint, 5> places{{
        {220, 350}, // Label2
        {220, 240}, // Label4
        {300, 50},  // Label5
        {205, 170}, // Label3 inside Shape4
        {80, 200},  // the board
    }};
    // Clicking each place must leave the focus on Picture1, where the fixture starts it.
    ASSERT_EQ(QApplication::focusWidget(), form.picture1());
    for (const QPoint& place : places) {
        QTest::mouseClick(&form, Qt::LeftButton, Qt::NoModifier, place);
        EXPECT_EQ(QApplication::focusWidget(), form.picture1())
            << "after a click at " << place.x() << ", " << place.y();
    }
}

} // namespace
