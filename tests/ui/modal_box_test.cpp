// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The Pause box holds the game: no tick and no key reaches the rules while it
// is open, and afterwards the game goes on where it stood.

#include "box_answerer.h"
#include "desktop/message_box.h"
#include "row_names.h"
#include "shown_form.h"

#include <QPushButton>
#include <QWindow>

#include <ostream>
#include <string>

namespace {

using PauseBox = ShownForm;

TEST_F(PauseBox, IsAPlainModalBoxWithTheAppTitle) {
    ASSERT_TRUE(waitForFirstPiece());
    BoxAnswerer answerer([this](QMessageBox& box) {
        EXPECT_EQ(box.text(), QStringLiteral("Pause"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Orvan's Dropla"));
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box.buttons().size(), 1);
        EXPECT_TRUE(box.isModal());
        EXPECT_EQ(box.parentWidget(), &form);
        EXPECT_EQ(box.windowHandle()->transientParent(), form.windowHandle());
        const QPoint offCentre = box.frameGeometry().center() - form.frameGeometry().center();
        EXPECT_LE(offCentre.manhattanLength(), 2) << "not centred over the window";
        EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_GE(box.width(), ui::widthForTitle(box.windowTitle())) << "room for the whole title";
    });
    press(Qt::Key_P);
    EXPECT_EQ(answerer.answered(), 1);
}

TEST_F(PauseBox, OpensWithShiftAsWell) {
    ASSERT_TRUE(waitForFirstPiece());
    BoxAnswerer answerer([](QMessageBox& box) { EXPECT_EQ(box.text(), QStringLiteral("Pause")); });
    press(Qt::Key_P, Qt::ShiftModifier);
    EXPECT_EQ(answerer.answered(), 1);
}

enum class Holder { Picture1, SlowButton };

std::string rowName(Holder holder) { return holder == Holder::Picture1 ? "Picture1" : "SlowButton"; }
void PrintTo(Holder holder, std::ostream* out) { *out << rowName(holder); }

class PauseHolds : public ShownForm, public ::testing::WithParamInterface<Holder> {};

TEST_P(PauseHolds, TheGameUntilDismissed) {
    ASSERT_TRUE(waitForFirstPiece());
    if (GetParam() == Holder::SlowButton) press(Qt::Key_Tab);
    QWidget* const focus = QApplication::focusWidget();
    ASSERT_EQ(focus, GetParam() == Holder::Picture1 ? form.picture1() : form.speedButton(0));
    const int interval = form.timer1().interval();
    int ticks = 0;
    QObject::connect(&form.timer1(), &QTimer::timeout, [&ticks] { ++ticks; });

    BoxAnswerer answerer([&](QMessageBox& box) {
        const game::Dropla held = form.rules();
        const int ticksBefore = ticks;
        QTest::qWait(3 * interval);
        // Keys aimed at the game window, and at the box the player sees.
        press(Qt::Key_Left);
        press(Qt::Key_Down);
        QTest::keyClick(box.windowHandle(), Qt::Key_Right);
        QTest::qWait(interval);

        EXPECT_EQ(ticks, ticksBefore);
        EXPECT_FALSE(form.timer1().isActive());
        EXPECT_EQ(form.rules().PosX, held.PosX);
        EXPECT_EQ(form.rules().PosY, held.PosY);
        EXPECT_EQ(form.rules().CurType, held.CurType);
        EXPECT_EQ(form.rules().Board, held.Board);
    });
    press(Qt::Key_P);
    ASSERT_EQ(answerer.answered(), 1);

    EXPECT_TRUE(form.timer1().isActive());
    EXPECT_EQ(form.timer1().interval(), interval);
    EXPECT_TRUE(waitUntilActive()) << "the window is left inactive after the box";
    EXPECT_EQ(form.focusWidget(), focus);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    const int ticksAfter = ticks;
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > ticksAfter; }, 5000)) << "no tick after the box";
    const int column = form.rules().PosX;
    press(Qt::Key_Left);
    EXPECT_EQ(form.rules().PosX, column - 1) << "keys reach the game again";
}

INSTANTIATE_TEST_SUITE_P(FocusOn, PauseHolds, ::testing::Values(Holder::Picture1, Holder::SlowButton),
                         RowNames());

} // namespace
