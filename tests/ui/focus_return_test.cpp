// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// After a box closes the game goes on once its window has the keyboard again,
// and at the latest one second after the box closed. Some compositors hand the
// keyboard back late (weston fades the box out first); here another window
// holds it instead.

#include "desktop/focus_return.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

class FocusReturnTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (QWidget* shown : {&window, &other}) {
            shown->resize(200, 100);
            shown->show();
        }
        focus(window);
    }

    static void focus(QWidget& widget) {
        widget.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
        ASSERT_EQ(QGuiApplication::focusWindow(), widget.windowHandle());
    }

    bool waitForResume(int count = 1) {
        return QTest::qWaitFor([&] { return resumed >= count; }, 5000);
    }

    QWidget window;
    QWidget other;
    int resumed = 0;
    std::function<void()> onResume = [this] { ++resumed; };
};

TEST_F(FocusReturnTest, ResumesAtOnceWhenTheWindowHasTheKeyboard) {
    ui::FocusReturn focusReturn(window, onResume);
    focusReturn.wait();
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(focusReturn.waiting());
}

TEST_F(FocusReturnTest, WaitsUntilTheKeyboardComesBack) {
    // A bound far away: only the focus can end this wait.
    ui::FocusReturn focusReturn(window, onResume, 60s);
    focus(other);
    focusReturn.wait();
    EXPECT_TRUE(focusReturn.waiting());
    QTest::qWait(300);
    EXPECT_EQ(resumed, 0) << "resumed while another window had the keyboard";

    focus(window);
    ASSERT_TRUE(waitForResume());
    EXPECT_FALSE(focusReturn.waiting());
}

TEST_F(FocusReturnTest, ResumesOnceWhenTheKeyboardComesBackBeforeTheBound) {
    ui::FocusReturn focusReturn(window, onResume);
    focus(other);
    focusReturn.wait();
    focus(window);
    ASSERT_TRUE(waitForResume());
    QTest::qWait(ui::FocusReturn::Bound.count() + 300);
    EXPECT_EQ(resumed, 1) << "the bound resumed the game a second time";
}

TEST_F(FocusReturnTest, ResumesAfterTheBoundWhenTheKeyboardNeverComesBack) {
    ui::FocusReturn focusReturn(window, onResume);
    focus(other);
    QElapsedTimer sinceBox;
    sinceBox.start();
    focusReturn.wait();
    ASSERT_TRUE(waitForResume()) << "the game stayed stopped";
    EXPECT_GE(sinceBox.elapsed(), ui::FocusReturn::Bound.count() * 9 / 10) << "resumed before the bound";
    EXPECT_FALSE(focusReturn.waiting());
    EXPECT_EQ(QGuiApplication::focusWindow(), other.windowHandle());
}

TEST_F(FocusReturnTest, CancelledWaitNeverResumes) {
    ui::FocusReturn focusReturn(window, onResume);
    focus(other);
    focusReturn.wait();
    focusReturn.cancel();
    EXPECT_FALSE(focusReturn.waiting());
    focus(window);
    QTest::qWait(ui::FocusReturn::Bound.count() + 300);
    EXPECT_EQ(resumed, 0);
}

} // namespace
