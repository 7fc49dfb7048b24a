// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The window icon holds the picture in every installed size, so that a HiDPI
// title bar or dock gets one drawn for its size instead of a blurred 32 px one.

#include "form_dropla.h"
#include "row_names.h"

#include <QIcon>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct IconSize {
    int pixels;
    // Among the sizes an X11 window hands its window manager all at once.
    bool offered;
};

std::string rowName(IconSize size) { return std::to_string(size.pixels) + "px"; }
void PrintTo(IconSize size, std::ostream* out) { *out << rowName(size); }

class WindowIcon : public ::testing::TestWithParam<IconSize> {
protected:
    ui::FormDropla form;
};

TEST_P(WindowIcon, HoldsThisSize) {
    const QSize size(GetParam().pixels, GetParam().pixels);
    EXPECT_EQ(form.windowIcon().availableSizes().contains(size), GetParam().offered) << rowName(GetParam());
    EXPECT_EQ(form.windowIcon().pixmap(size).size(), size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowIcon,
                         ::testing::Values(IconSize{16, true}, IconSize{24, true}, IconSize{32, true},
                                           IconSize{48, true}, IconSize{64, true}, IconSize{128, true},
                                           IconSize{256, false}),
                         RowNames());

// At whole multiples of 32 px the cells keep the nine colours of the design;
// a small picture blown up would smear them into in-between colours.
TEST(WindowIconSharpness, LargeSizesKeepTheNineColours) {
    const ui::FormDropla form;
    for (const int side : {64, 128, 256}) {
        const QImage image = form.windowIcon().pixmap(QSize(side, side)).toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
        EXPECT_LE(colours.size(), 9) << side << " px";
    }
}

} // namespace
