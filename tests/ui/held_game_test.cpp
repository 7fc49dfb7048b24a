// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The held game: no tick while a box is open; after it the game goes on once
// its window has the keyboard again, and at the latest one second after the
// box closed. Some compositors hand the keyboard back late (weston fades the
// box out first); here another window holds it instead.

#include "held_game.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// Short enough that a test sees many ticks, long enough to tell none from some.
constexpr int Interval = 20;

class HeldGameTest : public ::testing::Test {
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

    // A running game held under a box that has just closed.
    void boxClosed(ui::HeldGame& held) {
        held.setInterval(Interval);
        held.start();
        held.hold();
        held.resumeOnceFocused();
    }

    bool waitForTicks() {
        return QTest::qWaitFor([&] { return ticks > 0; }, 5000);
    }

    QWidget window;
    QWidget other;
    int ticks = 0;
    std::function<void()> onTick = [this] { ++ticks; };
};

TEST_F(HeldGameTest, NoTickUnderTheBox) {
    ui::HeldGame held(window, onTick);
    held.setInterval(Interval);
    held.start();
    EXPECT_FALSE(held.isHeld());
    held.hold();
    EXPECT_TRUE(held.isHeld());
    EXPECT_FALSE(held.timer1().isActive());
    QTest::qWait(10 * Interval);
    EXPECT_EQ(ticks, 0);
}

TEST_F(HeldGameTest, GoesOnAtOnceWhenTheWindowHasTheKeyboard) {
    // A bound far away: only the keyboard can let the game go on in time.
    ui::HeldGame held(window, onTick, 60s);
    boxClosed(held);
    // From the event loop, not inside the handler that showed the box.
    EXPECT_FALSE(held.timer1().isActive());
    QCoreApplication::processEvents();
    EXPECT_TRUE(held.timer1().isActive());
    EXPECT_FALSE(held.isHeld());
    ASSERT_TRUE(waitForTicks());
}

TEST_F(HeldGameTest, WaitsUntilTheKeyboardComesBack) {
    ui::HeldGame held(window, onTick, 60s);
    focus(other);
    boxClosed(held);
    EXPECT_TRUE(held.isHeld());
    QTest::qWait(300);
    EXPECT_EQ(ticks, 0) << "went on while another window had the keyboard";

    focus(window);
    ASSERT_TRUE(waitForTicks());
    EXPECT_FALSE(held.isHeld());
}

TEST_F(HeldGameTest, KeepsGoingWhenTheKeyboardComesBackBeforeTheBound) {
    ui::HeldGame held(window, onTick);
    focus(other);
    boxClosed(held);
    focus(window);
    ASSERT_TRUE(waitForTicks());
    QTest::qWait(ui::HeldGame::KeyboardBound.count() + 300);
    EXPECT_FALSE(held.isHeld());
    const int before = ticks;
    QTest::qWait(10 * Interval);
    EXPECT_GT(ticks, before) << "the game stopped when the bound ran out";
}

TEST_F(HeldGameTest, GoesOnAfterTheBoundWhenTheKeyboardNeverComesBack) {
    ui::HeldGame held(window, onTick);
    focus(other);
    QElapsedTimer sinceBox;
    sinceBox.start();
    boxClosed(held);
    ASSERT_TRUE(waitForTicks()) << "the game stayed held";
    EXPECT_GE(sinceBox.elapsed(), ui::HeldGame::KeyboardBound.count() * 9 / 10) << "went on before the bound";
    EXPECT_FALSE(held.isHeld());
    EXPECT_EQ(QGuiApplication::focusWindow(), other.windowHandle());
}

// The final score: the box closes and the game ends in the same handler.
TEST_F(HeldGameTest, StoppedAfterTheBoxNeverGoesOn) {
    ui::HeldGame held(window, onTick);
    for (QWidget* keyboard : {&window, &other}) {
        focus(*keyboard);
        boxClosed(held);
        held.stop();
        EXPECT_FALSE(held.isHeld());
        focus(window);
        QTest::qWait(ui::HeldGame::KeyboardBound.count() + 300);
        EXPECT_EQ(ticks, 0);
        EXPECT_FALSE(held.timer1().isActive());
    }
}

TEST_F(HeldGameTest, AGameThatWasNotGoingStaysStoppedAfterTheBox) {
    ui::HeldGame held(window, onTick);
    held.setInterval(Interval);
    held.hold();
    held.resumeOnceFocused();
    EXPECT_FALSE(held.isHeld());
    QTest::qWait(10 * Interval);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(held.timer1().isActive());
}

} // namespace
