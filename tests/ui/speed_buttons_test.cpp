// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The four speed buttons: one exclusive group, a speed per button, and the
// keyboard focus handed straight back to the invisible focus holder.

#include "row_names.h"
#include "shown_form.h"

#include <QButtonGroup>
#include <QPushButton>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

using SpeedButtons = ShownForm;

// All four buttons share button 0's group, which is exclusive; each id equals its row's index, and
// only Novice, index 1, starts checked.
TEST_F(SpeedButtons, FormOneExclusiveGroupWithNoviceChosen) {
    QButtonGroup* group = form.speedButton(0)->group();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->exclusive());
    for (const SpeedCase& row : SpeedTable) {
        SCOPED_TRACE(row.caption);
        QPushButton* button = form.speedButton(row.index);
        EXPECT_EQ(button->text(), QString::fromUtf8(row.caption));
        EXPECT_TRUE(button->isCheckable());
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->group(), group);
        EXPECT_EQ(group->id(button), row.index);
        EXPECT_EQ(button->isChecked(), row.index == 1);
    }
}

TEST_F(SpeedButtons, Picture1HoldsTheFocusAtStart) {
    EXPECT_EQ(focusName(), "Picture1");
    EXPECT_EQ(form.focusWidget(), form.picture1());
}

// Walks the focus chain from Picture1 round to itself, skipping widgets that take no focus; the
// expected order by index is 0, 2, 3, 1.
TEST_F(SpeedButtons, TabOrderIsPicture1SlowNormalHardNovice) {
    std::vector<std::string> chain;
    for (QWidget* w = form.picture1()->nextInFocusChain(); w != form.picture1(); w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus) chain.push_back(w->objectName().toStdString());
    EXPECT_EQ(chain, (std::vector<std::string>{"optSpeed0", "optSpeed2", "optSpeed3", "optSpeed1"}));

    // Keys go through the native window, so Tab and Shift+Tab move the focus as the player's keys
    // would.
    press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "optSpeed0");
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "Picture1");
}

class SpeedButtonClick : public ShownForm, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedButtonClick, SetsSpeedOnlyAndReturnsTheFocus) {
    const SpeedCase row = GetParam();
    // Clicking the chosen button too: it still sets the speed from the table.
    const int interval = form.timer1().interval();
    QTest::mouseClick(form.speedButton(row.index), Qt::LeftButton);

    EXPECT_EQ(form.rules().Speed, row.speed);
    EXPECT_EQ(form.timer1().interval(), interval) << "a new speed waits for the next piece";
    EXPECT_TRUE(form.timer1().isActive());
    // Because the group is exclusive, only the clicked row's button is checked.
    for (const SpeedCase& other : SpeedTable)
        EXPECT_EQ(form.speedButton(other.index)->isChecked(), other.index == row.index) << other.caption;
    EXPECT_EQ(QApplication::focusWidget(), form.picture1());
}

// Space on the focused button presses it, and the focus still ends on Picture1.
TEST_P(SpeedButtonClick, ReturnsTheFocusWhenTheButtonHadIt) {
    const SpeedCase row = GetParam();
    QPushButton* button = form.speedButton(row.index);
    button->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), button);
    press(Qt::Key_Space);

    EXPECT_EQ(form.rules().Speed, row.speed);
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), form.picture1());
}

// There is one row per SpeedTable entry, each named by its caption, such as Slow.
INSTANTIATE_TEST_SUITE_P(EachButton, SpeedButtonClick, ::testing::ValuesIn(SpeedTable), RowNames());

} // namespace
