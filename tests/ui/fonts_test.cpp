// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The layout's fonts resolve to their intended faces on Debian, and bold text
// is drawn heavier than regular text whatever the face offers.

#include "shown_form.h"

#include "fonts.h"
#include "installed_face.h"

#include <QFontInfo>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct FaceCase {
    const char* family;
    const char* face;  // what it resolves to
    int leastRevision; // of the face's file, from its 'head' table
    // Wine's fonts, and with them Tahoma, leave Debian testing at times.
    bool releaseMayLack;
};

// Liberation Sans 1.x has Arial's metrics but not all of its glyphs; 2.x has
// them. Debian 12 ships 2.x as fonts-liberation2, Debian 13 as fonts-liberation.
constexpr std::array<FaceCase, 3> Faces{{
    {"Tahoma", "Tahoma", 0, true},
    {"Comic Sans MS", "Comic Neue", 0, false},
    {"Arial", "Liberation Sans", 2, false},
}};

const FaceCase& faceFor(const char* family) {
    return *std::find_if(Faces.begin(), Faces.end(),
                         [family](const FaceCase& row) { return qstrcmp(row.family, family) == 0; });
}

// The font file's own revision, the integer part of the 16.16 number after the
// table's version.
int revisionOf(const QRawFont& face) {
    const QByteArray head = face.fontTable("head");
    if (head.size() < 8) return -1;
    return (static_cast<unsigned char>(head[4]) << 8) | static_cast<unsigned char>(head[5]);
}

// Every font the window uses: its labels, its buttons and its own.
std::vector<ui::FontSpec> layoutFonts() {
    std::vector<ui::FontSpec> fonts{ui::ButtonFont, ui::FormFont};
    for (const ui::Item& item : ui::Scenery)
        if (item.kind == ui::Kind::Label) fonts.push_back(item.font);
    return fonts;
}

TEST(Fonts, EveryLayoutFontResolvesToItsFaceInStyle) {
    const char* absent = nullptr;
    for (const ui::FontSpec& wanted : layoutFonts()) {
        const FaceCase& face = faceFor(wanted.family);
        SCOPED_TRACE(testing::Message() << wanted.family << " " << wanted.points << " pt");
        const QFont font = ui::fontFor(wanted);
        const QFontInfo info(font);
        EXPECT_EQ(info.bold(), wanted.bold);
        EXPECT_EQ(info.italic(), wanted.italic);
        EXPECT_EQ(info.underline(), wanted.underline);
        // The face itself only where the release has it: a stand-in resolves
        // in style all the same.
        if (face.releaseMayLack && !faceInstalled(face.face)) {
            absent = face.face;
            continue;
        }
        EXPECT_EQ(info.family(), QString::fromUtf8(face.face)) << "run tools/setup.sh";
        EXPECT_GE(revisionOf(QRawFont::fromFont(font)), face.leastRevision) << "run tools/setup.sh";
    }
    if (absent) GTEST_SKIP() << faceAbsent(absent);
}

TEST(Fonts, PointSizesBecomePixelsAt96Dpi) {
    struct SizeCase {
        double points;
        int pixels;
    };
    for (const SizeCase size : {SizeCase{8.25, 11}, {9.75, 13}, {12, 16}, {24, 32}, {48, 64}})
        EXPECT_EQ(ui::fontFor({"Tahoma", size.points}).pixelSize(), size.pixels) << size.points << " pt";
}

// How much of the text colour a region of a picture holds, against the window's colour.
double inkIn(const QImage& picture, const QRect& area, const QColor& text) {
    const QColor back = ui::toQColor(ui::BackColour);
    const double dr = text.red() - back.red(), dg = text.green() - back.green(),
                 db = text.blue() - back.blue();
    const double length = dr * dr + dg * dg + db * db;
    double ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor seen = picture.pixelColor(x, y);
            const double along = ((seen.red() - back.red()) * dr + (seen.green() - back.green()) * dg +
                                  (seen.blue() - back.blue()) * db) /
                                 length;
            ink += std::clamp(along, 0.0, 1.0);
        }
    return ink;
}

using BoldLabels = ShownForm;

TEST_F(BoldLabels, ShowHeavierThanTheSameTextInRegularWeight) {
    const QImage window = form.grab().toImage();
    for (const ui::Item& item : ui::Scenery) {
        if (item.kind != ui::Kind::Label || !item.font.bold) continue;
        SCOPED_TRACE(item.name);
        const QRect area =
            ui::pixels(item.x, item.y, item.w, item.h).toAlignedRect().intersected(window.rect());
        const QColor colour =
            item.colour ? ui::toQColor(*item.colour) : form.palette().color(QPalette::WindowText);

        QImage regular(window.size(), QImage::Format_RGB32);
        regular.fill(ui::toQColor(ui::BackColour));
        QPainter painter(&regular);
        ui::FontSpec light = item.font;
        light.bold = false;
        painter.setFont(ui::fontFor(light));
        painter.setPen(colour);
        painter.drawText(area, static_cast<int>(item.align | Qt::AlignTop), QString::fromUtf8(item.text));
        painter.end();

        EXPECT_GT(inkIn(window, area, colour), 1.25 * inkIn(regular, area, colour));
    }
}

} // namespace
