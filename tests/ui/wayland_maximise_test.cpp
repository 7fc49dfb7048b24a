// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
// SPDX-License-Identifier: MIT

// A window of a fixed size shows the compositor that size (min == max, so
// KWin offers no maximise) until it is maximised or put full screen; then it
// takes any size, and afterwards it has its fixed size again. The offscreen
// platform maximises a window to its screen, as a compositor would.

#include "box_answerer.h"
#include "desktop/message_box.h"
#include "desktop/wayland_maximise.h"
#include "form_dropla.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

namespace {

constexpr QSize NoLimit(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

struct Case {
    const char* name;
    Qt::WindowState state;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class LargeState : public ::testing::TestWithParam<Case> {
protected:
    // Maximises or fills the screen with the window, checks it has the
    // screen's size and no limit, runs whileLarge, restores the window and
    // checks its fixed size again.
    void goesLargeAndBack(QWindow& window, const QSize& fixed, const std::function<void()>& whileLarge = {}) {
        EXPECT_EQ(window.minimumSize(), fixed);
        EXPECT_EQ(window.maximumSize(), fixed) << "a compositor would see a window it may resize";
        window.setWindowStates(GetParam().state);
        EXPECT_EQ(window.maximumSize(), NoLimit) << "the limit is still there as the request leaves";
        const QSize screen = window.screen()->size();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window.width() > fixed.width() && window.height() > fixed.height(); }, 5000))
            << "still " << window.width() << "x" << window.height() << " on a screen of " << screen.width()
            << "x" << screen.height();
        if (whileLarge) whileLarge();
        window.setWindowStates(Qt::WindowNoState);
        EXPECT_EQ(window.maximumSize(), fixed);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == fixed; }, 5000))
            << "restored at " << window.width() << "x" << window.height();
    }

    ui::WaylandMaximise maximise{true};
};

TEST_P(LargeState, LiftsTheGameWindowsFixedSizeOnlyWhileItLasts) {
    ui::FormDropla form;
    form.showCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    goesLargeAndBack(*form.windowHandle(), form.size());
    EXPECT_EQ(form.size(), QSize(432, 414));
}

TEST_P(LargeState, KeepsTheBoxsPromptAndOkTogetherInItsMiddle) {
    ui::FormDropla form;
    form.showCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    BoxAnswerer answerer([this](QMessageBox& box) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        const QSize fixed = box.size();
        auto* prompt = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        ASSERT_TRUE(prompt && ok);
        const int apart = ok->geometry().center().y() - prompt->geometry().center().y();
        goesLargeAndBack(*box.windowHandle(), fixed, [&] {
            // Qt lays the box out anew as it grows.
            const auto inTheMiddle = [&] {
                const QPoint offCentre =
                    prompt->geometry().united(ok->geometry()).center() - box.rect().center();
                return std::abs(offCentre.x()) <= fixed.width() / 2 &&
                       std::abs(offCentre.y()) <= fixed.height() / 2;
            };
            EXPECT_TRUE(QTest::qWaitFor(inTheMiddle, 5000))
                << "prompt at " << prompt->x() << "," << prompt->y() << ", OK at " << ok->x() << ","
                << ok->y() << " in a box of " << box.width() << "x" << box.height();
            EXPECT_EQ(ok->geometry().center().y() - prompt->geometry().center().y(), apart)
                << "OK went away from the prompt";
        });
    });
    ui::showMessageBox(form, QStringLiteral("Orvan's Dropla"), QStringLiteral("Pause"));
    EXPECT_EQ(answerer.answered(), 1);
}

INSTANTIATE_TEST_SUITE_P(States, LargeState,
                         ::testing::Values(Case{"Maximised", Qt::WindowMaximized},
                                           Case{"FullScreen", Qt::WindowFullScreen}),
                         [](const auto& info) { return std::string(info.param.name); });

// A window that may take any size is left as it is.
TEST(WaylandMaximise, LeavesAResizableWindowAlone) {
    const ui::WaylandMaximise maximise(true);
    QWidget window;
    window.resize(300, 200);
    window.setMinimumSize(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWindow& handle = *window.windowHandle();
    handle.setWindowStates(Qt::WindowMaximized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return handle.width() > 300; }, 5000));
    handle.setWindowStates(Qt::WindowNoState);
    EXPECT_EQ(handle.maximumSize(), NoLimit);
    EXPECT_EQ(handle.minimumSize(), QSize(100, 100));
}

} // namespace
