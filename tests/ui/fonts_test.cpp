// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The layout's fonts resolve to their intended faces on Debian, and bold text
// is drawn heavier than regular text whatever the face offers.

#include "shown_form.h"

#include "fonts.h"

#include <QFile>
#include <QFontInfo>
#include <QPainter>

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct FaceCase {
    const char* family;
    const char* face;        // what it resolves to
    const char* packageFile; // installed by the Debian package that brings the face
};

constexpr std::array<FaceCase, 3> Faces{{
    {"Tahoma", "Tahoma", "/usr/share/wine/fonts/tahoma.ttf"},
    {"Comic Sans MS", "Comic Neue", "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf"},
    {"Arial", "Liberation Sans", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"},
}};

const FaceCase& faceFor(const char* family) {
    return *std::find_if(Faces.begin(), Faces.end(),
                         [family](const FaceCase& row) { return qstrcmp(row.family, family) == 0; });
}

// Every font the window uses: its labels, its buttons and its own.
std::vector<ui::FontSpec> layoutFonts() {
    std::vector<ui::FontSpec> fonts{ui::ButtonFont, ui::FormFont};
    for (const ui::Item& item : ui::Scenery)
        if (item.kind == ui::Kind::Label) fonts.push_back(item.font);
    return fonts;
}

TEST(Fonts, EveryLayoutFontResolvesToItsFaceInStyle) {
    for (const ui::FontSpec& wanted : layoutFonts()) {
        const FaceCase& face = faceFor(wanted.family);
        SCOPED_TRACE(testing::Message() << wanted.family << " " << wanted.points << " pt");
        if (!QFile::exists(QString::fromUtf8(face.packageFile))) {
            ADD_FAILURE() << "missing " << face.packageFile << ": run tools/setup.sh";
            continue;
        }
        const QFontInfo info(ui::fontFor(wanted));
        EXPECT_EQ(info.family(), QString::fromUtf8(face.face));
        EXPECT_EQ(info.bold(), wanted.bold);
        EXPECT_EQ(info.italic(), wanted.italic);
        EXPECT_EQ(info.underline(), wanted.underline);
    }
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
