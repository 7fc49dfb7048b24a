// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The window icon holds the picture in every installed size, so that a HiDPI
// title bar or dock gets one drawn for its size instead of a blurred 32 px one.

#include "form_dropla.h"

#include <QIcon>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace {

class WindowIcon : public ::testing::TestWithParam<int> {
protected:
    ui::FormDropla form;
};

TEST_P(WindowIcon, HoldsThisSize) {
    const QSize size(GetParam(), GetParam());
    EXPECT_TRUE(form.windowIcon().availableSizes().contains(size)) << "no " << GetParam() << " px picture";
    EXPECT_EQ(form.windowIcon().pixmap(size).size(), size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowIcon, ::testing::Values(16, 24, 32, 48, 64, 128, 256));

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
