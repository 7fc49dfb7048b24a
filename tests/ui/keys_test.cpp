// Key preview: every game key reaches the rules whichever control holds the
// focus, and modifiers change nothing.

#include "shown_form.h"

#include <QPushButton>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

namespace {

enum class Holder { Picture1, SlowButton };

const char* name(Holder holder) { return holder == Holder::Picture1 ? "Picture1" : "SlowButton"; }
void PrintTo(Holder holder, std::ostream* out) { *out << name(holder); }

struct KeyCase {
    const char* name;
    Qt::Key key;
    // Whether the rules carried out the key, from their state before and after.
    std::function<bool(const game::Dropla& before, const game::Dropla& after)> acted;
};

bool anyBlockOnRow1(const game::Dropla& rules) {
    for (int column = 1; column <= 10; ++column)
        if (rules.Board(column, 1) == game::Block) return true;
    return false;
}

void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }

const std::array<KeyCase, 4> GameKeys{{
    {"Left", Qt::Key_Left, [](const auto& b, const auto& a) { return a.PosX == b.PosX - 1; }},
    {"Right", Qt::Key_Right, [](const auto& b, const auto& a) { return a.PosX == b.PosX + 1; }},
    // The square does not turn; every other piece turns freely in an empty well.
    {"Up", Qt::Key_Up, [](const auto& b, const auto& a) { return a.Rot == (b.CurType > 1 ? 2 : 1); }},
    // A tick may settle the dropped piece at once, but it stays on the floor.
    {"Down", Qt::Key_Down,
     [](const auto& b, const auto& a) { return !anyBlockOnRow1(b) && anyBlockOnRow1(a); }},
}};

struct Modifier {
    const char* name;
    Qt::KeyboardModifiers keys;
};

void PrintTo(const Modifier& row, std::ostream* out) { *out << row.name; }

const std::array<Modifier, 3> Modifiers{{
    {"Plain", Qt::NoModifier},
    {"Shift", Qt::ShiftModifier},
    {"Ctrl", Qt::ControlModifier},
}};

class KeyPreview : public ShownForm,
                   public ::testing::WithParamInterface<std::tuple<Holder, KeyCase, Modifier>> {};

TEST_P(KeyPreview, ReachesTheRules) {
    const auto& [holder, keyCase, modifier] = GetParam();
    ASSERT_TRUE(waitForFirstPiece());
    if (holder == Holder::SlowButton) press(Qt::Key_Tab);
    QWidget* const focus = QApplication::focusWidget();
    ASSERT_EQ(focus, holder == Holder::Picture1 ? form.picture1() : form.speedButton(0));

    const game::Dropla before = form.rules();
    press(keyCase.key, modifier.keys);

    EXPECT_TRUE(keyCase.acted(before, form.rules()));
    if (holder == Holder::Picture1) {
        // The focus holder keeps the arrow keys from moving among the speed buttons.
        EXPECT_EQ(QApplication::focusWidget(), focus);
        EXPECT_TRUE(form.speedButton(1)->isChecked());
        EXPECT_EQ(form.rules().Speed, before.Speed);
    }
}

std::string caseName(const ::testing::TestParamInfo<KeyPreview::ParamType>& info) {
    const auto& [holder, keyCase, modifier] = info.param;
    return std::string(name(holder)) + "_" + modifier.name + keyCase.name;
}

INSTANTIATE_TEST_SUITE_P(GameKeys, KeyPreview,
                         ::testing::Combine(::testing::Values(Holder::Picture1, Holder::SlowButton),
                                            ::testing::ValuesIn(GameKeys), ::testing::ValuesIn(Modifiers)),
                         caseName);

} // namespace
