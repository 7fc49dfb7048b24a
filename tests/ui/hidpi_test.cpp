// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// At a device pixel ratio of 2 the window is drawn at twice the size, every
// control in proportion and every edge on whole device pixels. The picture is
// taken by the screenshot tool in its own process, since the scale factor is
// fixed when an application starts.

#include "shown_form.h"
#include "window_probes.h"

#include <QProcess>
#include <QTemporaryDir>

#include <array>
#include <climits>
#include <string>
#include <vector>

namespace {

using probes::describe;
using probes::near;

// The bounding box of pixels close to a colour inside a rectangle.
QRect inkBox(const QImage& picture, const QRect& area, const QColor& colour, int tolerance) {
    return probes::inkOf(picture, area, colour, tolerance).box();
}

QRect doubled(const QRect& area) { return {area.topLeft() * 2, area.size() * 2}; }

class HiDpi : public ShownForm {
protected:
    // gtest reports a test whose suite set-up failed as skipped, and ctest
    // counts it so: each test fails on the tool's failure itself.
    static void SetUpTestSuite() {
        if (!scratch.isValid()) {
            failure = "no scratch folder: " + scratch.errorString().toStdString();
            return;
        }
        const QString file = scratch.filePath(QStringLiteral("window@2x.png"));
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(DROPLA_SCREENSHOT), {QStringLiteral("--start"), file});
        if (!tool.waitForFinished(30000)) {
            failure = "the screenshot tool did not finish: " + tool.errorString().toStdString();
            return;
        }
        if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
            failure = "the screenshot tool failed: " + tool.readAllStandardError().toStdString();
            return;
        }
        picture = QImage(file);
    }

    void SetUp() override {
        ShownForm::SetUp();
        ASSERT_EQ(failure, "");
    }

    static inline QTemporaryDir scratch;
    static inline QImage picture;
    static inline std::string failure;
};

TEST_F(HiDpi, WindowIsTwiceTheSize) { EXPECT_EQ(picture.size(), QSize(864, 828)); }

TEST_F(HiDpi, EveryProbeFillsItsFourDevicePixels) {
    ASSERT_EQ(picture.size(), QSize(864, 828));
    for (const probes::Probe& probe : probes::AtStart)
        for (const QPoint device : {probe.at * 2, probe.at * 2 + QPoint(1, 0), probe.at * 2 + QPoint(0, 1),
                                    probe.at * 2 + QPoint(1, 1)}) {
            const QColor seen = picture.pixelColor(device);
            EXPECT_TRUE(near(seen, probe.colour))
                << probe.what << " at device pixel " << device.x() << ", " << device.y() << ": wanted "
                << describe(probe.colour).toStdString() << ", seen " << describe(seen).toStdString();
        }
}

TEST_F(HiDpi, EdgesAreSharp) {
    ASSERT_EQ(picture.size(), QSize(864, 828));
    // Across the left side of the well, the floor and Shape2's border: no
    // blended device pixel between the colours on either side.
    struct Edge {
        const char* what;
        QPoint from;
        QPoint step;
        int length;
    };
    const std::array<Edge, 3> edges{{
        {"Line1 into the board", {4, 400}, {1, 0}, 24},
        {"the floor", {100, 800}, {0, 1}, 24},
        {"Shape2's left border", {380, 584}, {1, 0}, 24},
    }};
    const std::array<QColor, 3> allowed{probes::Background, probes::Black, probes::White};
    for (const Edge& edge : edges)
        for (int n = 0; n < edge.length; ++n) {
            const QPoint at = edge.from + edge.step * n;
            const QColor seen = picture.pixelColor(at);
            EXPECT_TRUE(
                std::any_of(allowed.begin(), allowed.end(), [&](const QColor& c) { return near(seen, c); }))
                << edge.what << ": blended pixel " << describe(seen).toStdString() << " at " << at.x() << ", "
                << at.y();
        }
}

TEST_F(HiDpi, TextAndButtonsKeepTheirPlacesInProportion) {
    ASSERT_EQ(picture.size(), QSize(864, 828));
    const QImage single = form.grab().toImage();
    ASSERT_EQ(single.size(), QSize(432, 414));
    std::vector<probes::LabelText> texts(probes::LabelTexts.begin(), probes::LabelTexts.end());
    texts.push_back({"Slow button's caption", {197, 365, 44, 16}, probes::Black, 60});
    texts.push_back({"Hard button's caption", {364, 365, 55, 16}, probes::Black, 60});
    for (const probes::LabelText& text : texts) {
        SCOPED_TRACE(text.name);
        const QRect at96 = inkBox(single, text.area, text.colour, text.tolerance);
        const QRect at192 = inkBox(picture, doubled(text.area), text.colour, text.tolerance);
        ASSERT_FALSE(at96.isNull());
        ASSERT_FALSE(at192.isNull());
        // Glyphs are hinted anew at each size: a pixel either way at 96 DPI.
        EXPECT_NEAR(at192.left(), 2 * at96.left(), 4);
        EXPECT_NEAR(at192.right(), 2 * at96.right() + 1, 4);
        EXPECT_NEAR(at192.top(), 2 * at96.top(), 4);
        EXPECT_NEAR(at192.bottom(), 2 * at96.bottom() + 1, 4);
    }
}

} // namespace
