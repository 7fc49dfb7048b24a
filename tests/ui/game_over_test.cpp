// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The end of a game: the final-score box holds the game, and once it is
// answered the window closes and the program ends with status 0.

#include "box_answerer.h"
#include "form_dropla.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

struct BoxSeen {
    QString text;
    QString title;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::int32_t score = 0;
    int ticksWhileOpen = -1;
    bool timerActiveWhileOpen = true;
    bool formVisibleWhileOpen = false;
};

// Plays as main() runs the game: the application's own event loop, quitting
// when its last window closes. The player drops every piece at the Hard speed
// so that the well fills within seconds.
TEST(GameOver, ShowsTheScoreThenEndsTheProgram) {
    QApplication::setQuitOnLastWindowClosed(true);
    ui::FormDropla form;
    form.showCentred();
    QTest::mouseClick(form.speedButton(3), Qt::LeftButton);

    int ticks = 0;
    QObject::connect(&form.timer1(), &QTimer::timeout, [&ticks] { ++ticks; });

    BoxSeen seen;
    BoxAnswerer answerer([&](QMessageBox& box) {
        seen = {box.text(), box.windowTitle(), box.standardButtons(), box.icon(), form.rules().Score};
        const int ticksBefore = ticks;
        QTest::qWait(3 * form.timer1().interval());
        seen.ticksWhileOpen = ticks - ticksBefore;
        seen.timerActiveWhileOpen = form.timer1().isActive();
        seen.formVisibleWhileOpen = form.isVisible();
    });

    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&form] {
        if (form.isVisible() && form.rules().CurType > 0) QTest::keyClick(form.windowHandle(), Qt::Key_Down);
    });
    player.start(10);

    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    giveUp.start(60000);

    const int status = QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(false);

    EXPECT_EQ(status, 0) << "2: the game did not end the program within a minute";
    ASSERT_EQ(answerer.answered(), 1);
    EXPECT_EQ(seen.text, QStringLiteral("Your score was %1").arg(seen.score));
    EXPECT_EQ(seen.score, form.rules().Score);
    EXPECT_GE(seen.score, 10);
    EXPECT_EQ(seen.score % 10, 0);
    EXPECT_EQ(seen.title, QStringLiteral("Orvan's Dropla"));
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.ticksWhileOpen, 0);
    EXPECT_FALSE(seen.timerActiveWhileOpen);
    EXPECT_TRUE(seen.formVisibleWhileOpen) << "the window closes only after the box";
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.timer1().isActive());
}

} // namespace
