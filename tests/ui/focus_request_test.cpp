// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The rules ask for the window's own focus when rows are removed. That
// request never activates the window: whichever top-level window is active
// stays active, and inside the game's window the focus stays where it is.

#include "shown_form.h"

#include <ostream>
#include <string>

namespace {

struct FocusCase {
    const char* what;
    bool otherWindowActive;
};

void PrintTo(const FocusCase& row, std::ostream* out) { *out << row.what; }

class FocusRequest : public ShownForm, public ::testing::WithParamInterface<FocusCase> {
protected:
    // The bottom row full in the rules' board, as the piece in flight would
    // leave it: the landing that follows removes it.
    void fillBottomRow() {
        auto& rules = const_cast<game::Dropla&>(form.rules());
        for (int column = 1; column <= 10; ++column) rules.Board.set(column, 1, game::Block);
    }
};

TEST_P(FocusRequest, RowRemovalLeavesTheActiveWindowActive) {
    ASSERT_TRUE(waitForFirstPiece());
    QWidget other;
    other.setWindowTitle(QStringLiteral("another application"));
    other.resize(200, 100);
    if (GetParam().otherWindowActive) {
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    }
    QWidget* const active = QApplication::activeWindow();
    QWidget* const focus = QApplication::focusWidget();

    fillBottomRow();
    const std::int32_t score = form.rules().Score;
    press(Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.rules().Score >= score + 160; }, 5000))
        << "no row was removed";
    // Let an activation the request might have asked for arrive.
    QTest::qWait(50);

    EXPECT_EQ(QApplication::activeWindow(), active);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(form.isActiveWindow(), !GetParam().otherWindowActive);
}

INSTANTIATE_TEST_SUITE_P(Windows, FocusRequest,
                         ::testing::Values(FocusCase{"AnotherWindowActive", true},
                                           FocusCase{"GameWindowActive", false}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
