// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// A window of a fixed size takes any size while it is maximised or full
// screen, and afterwards it has its fixed size again. Where the compositor
// draws the title bar, it sees that fixed size (min == max, so KWin offers no
// maximise) but while the window is maximised. The offscreen platform
// maximises a window to its screen, as a compositor would.

#include "box_answerer.h"
#include "desktop/message_box.h"
#include "desktop/wayland_maximise.h"
#include "form_dropla.h"
#include "row_names.h"

#include <QScreen>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

namespace {

constexpr QSize NoLimit(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

// Who draws the title bar: Qt, as on weston and mutter (the offscreen
// platform gives a window a frame of its own too), or the compositor, as KWin
// does (a window of no frame of Qt's, here a frameless one).
enum class TitleBar { Qt, Compositor };

struct Case {
    const char* name;
    TitleBar titleBar;
    Qt::WindowState state;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class LargeState : public ::testing::TestWithParam<Case> {
protected:
    void prepare(QWidget& window) {
        if (GetParam().titleBar != TitleBar::Compositor) return;
        // The game window has its native window from the start.
        if (QWindow* handle = window.windowHandle())
            handle->setFlag(Qt::FramelessWindowHint);
        else
            window.setWindowFlag(Qt::FramelessWindowHint);
    }

    // Maximises or fills the screen with the window, checks it has the
    // screen's size, runs whileLarge, restores the window and checks its fixed
    // size again; and that the compositor sees the fixed size where it draws
    // the title bar, but for the time the window is maximised.
    void goesLargeAndBack(QWindow& window, const QSize& fixed, const std::function<void()>& whileLarge = {}) {
        const bool shown = GetParam().titleBar == TitleBar::Compositor;
        EXPECT_EQ(window.minimumSize(), fixed);
        EXPECT_EQ(window.maximumSize(), shown ? fixed : NoLimit)
            << (shown ? "the compositor would offer to resize the window"
                      : "Qt would hold the window to its size");
        window.setWindowStates(GetParam().state);
        EXPECT_EQ(window.maximumSize(), NoLimit) << "the limit is still there as the request leaves";
        const QSize screen = window.screen()->size();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window.width() > fixed.width() && window.height() > fixed.height(); }, 5000))
            << "still " << window.width() << "x" << window.height() << " on a screen of " << screen.width()
            << "x" << screen.height();
        if (whileLarge) whileLarge();
        window.setWindowStates(Qt::WindowNoState);
        EXPECT_EQ(window.maximumSize(), shown ? fixed : NoLimit);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == fixed; }, 5000))
            << "restored at " << window.width() << "x" << window.height();
    }

    ui::WaylandMaximise maximise{true};
};

TEST_P(LargeState, LiftsTheGameWindowsFixedSizeOnlyWhileItLasts) {
    ui::FormDropla form;
    prepare(form);
    form.showCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    goesLargeAndBack(*form.windowHandle(), form.size());
    EXPECT_EQ(form.size(), QSize(432, 414));
}

// Only Qt's own title bar offers to maximise a box (KWin sees its fixed
// size); a box so maximised or put full screen is back at its size at once.
class BoxInLargeState : public LargeState {};

TEST_P(BoxInLargeState, GoesBackToItsSizeAtOnce) {
    ui::FormDropla form;
    form.showCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    BoxAnswerer answerer([](QMessageBox& box) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        const QSize fixed = box.size();
        QWindow& window = *box.windowHandle();
        window.setWindowStates(GetParam().state);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.windowStates() == Qt::WindowNoState; }, 5000))
            << "still in state " << window.windowStates().toInt();
        EXPECT_TRUE(QTest::qWaitFor([&] { return box.size() == fixed; }, 5000))
            << "at " << box.width() << "x" << box.height() << " instead of " << fixed.width() << "x"
            << fixed.height();
    });
    ui::showMessageBox(form, QStringLiteral("Orvan's Dropla"), QStringLiteral("Pause"));
    EXPECT_EQ(answerer.answered(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    States, LargeState,
    ::testing::Values(Case{"QtTitleBarMaximised", TitleBar::Qt, Qt::WindowMaximized},
                      Case{"QtTitleBarFullScreen", TitleBar::Qt, Qt::WindowFullScreen},
                      Case{"CompositorTitleBarMaximised", TitleBar::Compositor, Qt::WindowMaximized},
                      Case{"CompositorTitleBarFullScreen", TitleBar::Compositor, Qt::WindowFullScreen}),
    RowNames());

INSTANTIATE_TEST_SUITE_P(States, BoxInLargeState,
                         ::testing::Values(Case{"QtTitleBarMaximised", TitleBar::Qt, Qt::WindowMaximized},
                                           Case{"QtTitleBarFullScreen", TitleBar::Qt, Qt::WindowFullScreen}),
                         RowNames());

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
