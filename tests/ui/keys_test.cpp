// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Key preview: every game key reaches the rules whichever control holds the
// focus, and modifiers change nothing. A speed button that holds the focus
// still gets the key too: Left and Right choose its neighbour, and that
// choice hands the focus back to Picture1.

#include "row_names.h"
#include "shown_form.h"

#include <QPushButton>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

enum Key { Left, Right, Up, Down };

// Where the focus is when the key comes, and which speed button each key
// clicks from there. One Tab reaches the speed buttons: Slow at start, the
// button last clicked once there has been a click.
struct Holder {
    const char* name;
    std::optional<int> chosen;                // clicked with the mouse first; else Novice from the start
    std::optional<int> focused;               // the button the Tab reaches; none: Picture1 keeps the focus
    std::array<std::optional<int>, 4> clicks; // by Key
};

void PrintTo(const Holder& row, std::ostream* out) { *out << rowName(row); }

const std::array<Holder, 4> Holders{{
    // The focus holder keeps the arrow keys from reaching the speed buttons.
    {"Picture1", std::nullopt, std::nullopt, {}},
    // The focused button is not the chosen one.
    {"SlowButton", std::nullopt, 0, {std::nullopt, 1, std::nullopt, std::nullopt}},
    {"ChosenSlowButton", 0, 0, {std::nullopt, 1, std::nullopt, std::nullopt}},
    {"ChosenNormalButton", 2, 2, {1, 3, std::nullopt, std::nullopt}},
}};

struct KeyCase {
    const char* name;
    Key key;
    Qt::Key qtKey;
    // Whether the rules carried out the key, from their state before and after.
    std::function<bool(const game::Dropla& before, const game::Dropla& after)> acted;
};

bool anyBlockOnRow1(const game::Dropla& rules) {
    for (int column = 1; column <= 10; ++column)
        if (rules.Board(column, 1) == game::Block) return true;
    return false;
}

void PrintTo(const KeyCase& row, std::ostream* out) { *out << rowName(row); }

const std::array<KeyCase, 4> GameKeys{{
    {"Left", Left, Qt::Key_Left, [](const auto& b, const auto& a) { return a.PosX == b.PosX - 1; }},
    {"Right", Right, Qt::Key_Right, [](const auto& b, const auto& a) { return a.PosX == b.PosX + 1; }},
    // The square does not turn; every other piece turns freely in an empty well.
    {"Up", Up, Qt::Key_Up, [](const auto& b, const auto& a) { return a.Rot == (b.CurType > 1 ? 2 : 1); }},
    // A tick may settle the dropped piece at once, but it stays on the floor.
    {"Down", Down, Qt::Key_Down,
     [](const auto& b, const auto& a) { return !anyBlockOnRow1(b) && anyBlockOnRow1(a); }},
}};

struct Modifier {
    const char* name;
    Qt::KeyboardModifiers keys;
};

void PrintTo(const Modifier& row, std::ostream* out) { *out << rowName(row); }

const std::array<Modifier, 3> Modifiers{{
    {"Plain", Qt::NoModifier},
    {"Shift", Qt::ShiftModifier},
    {"Ctrl", Qt::ControlModifier},
}};

class KeyPreview : public ShownForm,
                   public ::testing::WithParamInterface<std::tuple<Holder, KeyCase, Modifier>> {
protected:
    int checkedButton() const {
        for (int index = 0; index < 4; ++index)
            if (form.speedButton(index)->isChecked()) return index;
        return -1;
    }

    std::vector<int> clicks; // speed buttons clicked, in order
};

TEST_P(KeyPreview, ReachesTheRulesAndTheFocusedButton) {
    const auto& [holder, keyCase, modifier] = GetParam();
    ASSERT_TRUE(waitForFirstPiece());
    if (holder.chosen) QTest::mouseClick(form.speedButton(*holder.chosen), Qt::LeftButton);
    if (holder.focused) press(Qt::Key_Tab);
    QWidget* const focus = QApplication::focusWidget();
    ASSERT_EQ(focus, holder.focused ? form.speedButton(*holder.focused) : form.picture1());
    const int chosen = checkedButton();
    for (int index = 0; index < 4; ++index)
        QObject::connect(form.speedButton(index), &QPushButton::clicked,
                         [this, index] { clicks.push_back(index); });

    const game::Dropla before = form.rules();
    press(keyCase.qtKey, modifier.keys);

    EXPECT_TRUE(keyCase.acted(before, form.rules()));
    const std::optional<int> click = holder.clicks[keyCase.key];
    if (!click) {
        EXPECT_EQ(clicks, std::vector<int>{});
        EXPECT_EQ(checkedButton(), chosen);
        EXPECT_EQ(QApplication::focusWidget(), focus) << "the focus is on " << focusName();
        return;
    }
    EXPECT_EQ(clicks, std::vector<int>{*click});
    EXPECT_EQ(checkedButton(), *click);
    EXPECT_EQ(form.rules().Speed, SpeedTable.at(*click).speed);
    EXPECT_EQ(focusName(), "Picture1");

    // From Picture1 the same key again only steers.
    const game::Dropla after = form.rules();
    press(keyCase.qtKey, modifier.keys);
    EXPECT_TRUE(keyCase.acted(after, form.rules()));
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(checkedButton(), *click);
    EXPECT_EQ(focusName(), "Picture1");
}

INSTANTIATE_TEST_SUITE_P(GameKeys, KeyPreview,
                         ::testing::Combine(::testing::ValuesIn(Holders), ::testing::ValuesIn(GameKeys),
                                            ::testing::ValuesIn(Modifiers)),
                         RowNames());

} // namespace
