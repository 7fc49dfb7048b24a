// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Timer1: armed by Form_Load, re-armed with Speed by every new piece, so that
// a speed chosen mid-piece only reaches the pieces after it.

#include "shown_form.h"

#include <QPushButton>

namespace {

TEST(Timer1, TicksEvery250msAfterFormLoad) {
    const ui::FormDropla form;
    EXPECT_TRUE(form.timer1().isActive());
    EXPECT_FALSE(form.timer1().isSingleShot());
    EXPECT_EQ(form.timer1().interval(), 250);
    EXPECT_EQ(form.rules().Speed, 250);
}

using NewPieceTimer = ShownForm;

TEST_F(NewPieceTimer, RearmsTimer1WithTheSpeedChosenBefore) {
    // Chosen while the empty start-up piece is in play: the running interval stays.
    QTest::mouseClick(form.speedButton(0), Qt::LeftButton);
    ASSERT_EQ(form.rules().Speed, 500);
    EXPECT_EQ(form.timer1().interval(), 250);

    // The first tick settles the empty piece (Score -10 -> 0) and brings in a
    // real one at the chosen speed; each settled piece then takes 1 ms off.
    ASSERT_TRUE(waitForFirstPiece());
    EXPECT_EQ(form.rules().Score, 0);
    EXPECT_EQ(form.timer1().interval(), 500);
    EXPECT_EQ(form.rules().Speed, 499);
    EXPECT_TRUE(form.timer1().isActive());

    // A faster speed chosen now still leaves this piece at 500 ms a row.
    QTest::mouseClick(form.speedButton(3), Qt::LeftButton);
    EXPECT_EQ(form.timer1().interval(), 500);

    press(Qt::Key_Down);
    ASSERT_EQ(form.rules().CurType, 0) << "the drop lays the piece in the well";
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.rules().CurType > 0; }, 5000));
    EXPECT_EQ(form.timer1().interval(), 100);
    EXPECT_EQ(form.rules().Speed, 99);
    EXPECT_TRUE(form.timer1().isActive());
}

TEST_F(NewPieceTimer, KeepsLoweringTheIntervalPieceByPiece) {
    ASSERT_TRUE(waitForFirstPiece());
    for (int piece = 1; piece <= 3; ++piece) {
        SCOPED_TRACE(piece);
        EXPECT_EQ(form.timer1().interval(), 250 - piece + 1);
        press(Qt::Key_Down);
        ASSERT_EQ(form.rules().CurType, 0);
        ASSERT_TRUE(QTest::qWaitFor([this] { return form.rules().CurType > 0; }, 5000));
    }
    EXPECT_EQ(form.timer1().interval(), 247);
}

TEST_F(NewPieceTimer, StopsWhenThePlayerClosesTheWindow) {
    ASSERT_TRUE(waitForFirstPiece());
    const int row = form.rules().PosY;
    ASSERT_TRUE(form.close());
    EXPECT_FALSE(form.timer1().isActive());
    QTest::qWait(3 * form.timer1().interval());
    EXPECT_EQ(form.rules().PosY, row) << "no tick runs behind a closed window";
}

} // namespace
