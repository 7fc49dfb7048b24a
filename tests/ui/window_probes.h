// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Pixels of the window as it opens, at 96 DPI (twips / 15), that hold at any
// scale factor. Cells are white on the board and bordered light grey in the
// preview at start; nothing here depends on which piece comes next.

#include "layout.h"
#include "rgb.h"
#include "window_facts.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <algorithm>
#include <array>
#include <climits>

namespace probes {

inline const QColor Background = QColor::fromRgb(window_facts::Background);
inline const QColor Black = QColor::fromRgb(window_facts::Black);
inline const QColor White = ui::toQColor(game::White);
inline const QColor Red = QColor::fromRgb(window_facts::Red);             // Line4
inline const QColor LightGrey = ui::toQColor(game::LightGrey);            // preview cell borders
inline const QColor FrameGrey = QColor::fromRgb(window_facts::Silver);    // Shape4
inline const QColor Yellow = QColor::fromRgb(window_facts::Yellow);       // the links
inline const QColor Navy = QColor::fromRgb(window_facts::Navy);           // Label5
inline const QColor LightCyan = QColor::fromRgb(window_facts::LightCyan); // Label3

// Where each label's text shows, in its colour, at 96 DPI: within the
// tolerance of that colour on each channel, for the antialiased edges.
struct LabelText {
    const char* name;
    QRect area;
    QColor colour;
    int tolerance;
};

inline const std::array<LabelText, 6> LabelTexts{{
    {"Label1", {180, 87, 246, 29}, Yellow, 60},
    {"lblCredits", {224, 393, 198, 14}, Yellow, 60},
    {"Label2", {194, 340, 78, 19}, Black, 30},
    {"Label4", {194, 230, 57, 25}, Black, 30},
    {"Label5", {194, 22, 241, 73}, Navy, 16},
    {"Label3", {198, 148, 20, 45}, LightCyan, 60},
}};

struct Probe {
    const char* what;
    QPoint at;
    QColor colour;
};

inline const Probe AtStart[] = {
    {"background left of the well", {2, 200}, Background},
    {"background between the well and the title", {180, 60}, Background},
    {"background between Next: and the score frame", {300, 240}, Background},
    {"background at the right edge", {430, 300}, Background},
    {"Picture1, in the window's colour", {180, 126}, Background},
    // Line1 from (90, 90) to (90, 6090), 2 px: its right pixel lies under the cells.
    {"Line1, the left side", {5, 200}, Black},
    {"Line1 at the floor", {5, 404}, Black},
    // Line2 from (2520, 60) to (2520, 6080).
    {"Line2, the right side", {167, 200}, Black},
    {"Line2, second pixel", {168, 200}, Black},
    // Line3 from (90, 6090) to (2505, 6090).
    {"Line3, the floor", {80, 405}, Black},
    {"Line3, second pixel", {80, 406}, Black},
    {"no line along the top of the well", {80, 3}, Background},
    {"no line above the top row's border", {80, 2}, Background},
    {"top row border of the board", {80, 4}, White},
    {"board cell fill, bottom left", {14, 396}, White},
    // Line4 from (3135, 1005) to (6525, 1005), drawn over the title.
    {"Line4 under the title", {300, 66}, Red},
    {"Line4, second pixel", {300, 67}, Red},
    {"Line4 at the right edge of the window", {431, 66}, Red},
    // Shape2 at (2910, 3900), 1215 x 975: a black 2 px border, white inside.
    {"Shape2 left border", {194, 292}, Black},
    {"Shape2 left border, second pixel", {195, 292}, Black},
    {"Shape2 bottom border", {230, 324}, Black},
    {"Shape2 white left of the cells", {198, 292}, White},
    {"Shape2 white right of the cells", {270, 292}, White},
    {"Shape2 white above the cells", {230, 264}, White},
    {"Shape2 white below the cells", {230, 320}, White},
    {"preview cell 0 border", {202, 268}, LightGrey},
    {"preview cell 11 border", {266, 316}, LightGrey},
    // Shape4 at (2850, 2220), 3495 x 735: a 4 px light grey frame, open inside.
    {"Shape4 left side", {191, 172}, FrameGrey},
    {"Shape4 right side", {421, 172}, FrameGrey},
    {"Shape4 top side", {300, 149}, FrameGrey},
    {"Shape4 bottom side", {300, 195}, FrameGrey},
    {"inside Shape4, open to the background", {300, 172}, Background},
};

inline bool near(QColor seen, const QColor& wanted, int tolerance = 2) {
    return rgb::near(seen.rgb() & 0xFFFFFF, wanted.rgb() & 0xFFFFFF, tolerance);
}

// Where pixels close to a colour lie inside a rectangle of a picture.
struct Ink {
    int count = 0;
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;

    QRect box() const { return count ? QRect(QPoint(left, top), QPoint(right, bottom)) : QRect(); }
};

inline Ink inkOf(const QImage& picture, const QRect& area, const QColor& colour, int tolerance) {
    Ink ink;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (!near(picture.pixelColor(x, y), colour, tolerance)) continue;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

inline QString describe(QColor colour) {
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

} // namespace probes
