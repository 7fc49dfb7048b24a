// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Each control of a game controller does what its key does: the game window
// gets the very key press the keyboard would send, and the rules act on it.
// The shoulder buttons click the speed button left or right of the chosen
// one. Nothing reaches the game while another program's window is active.

#include "box_answerer.h"
#include "controller_fixture.h"
#include "row_names.h"

#include <QPushButton>

#include <array>
#include <functional>
#include <optional>
#include <ostream>

namespace {

constexpr std::array<int, 4> Speeds{500, 250, 150, 100};
constexpr int Normal = 2;

bool anyBlockOnRow1(const game::Dropla& rules) {
    for (int column = 1; column <= 10; ++column)
        if (rules.Board(column, 1) == game::Block) return true;
    return false;
}

using Acted = std::function<bool(const game::Dropla& before, const game::Dropla& after)>;

const Acted MovedLeft = [](const auto& b, const auto& a) { return a.PosX == b.PosX - 1; };
const Acted MovedRight = [](const auto& b, const auto& a) { return a.PosX == b.PosX + 1; };
// The square does not turn; every other piece turns freely in an empty well.
const Acted Turned = [](const auto& b, const auto& a) { return a.Rot == (b.CurType > 1 ? 2 : 1); };
// A tick may settle the dropped piece at once, but it stays on the floor.
const Acted Dropped = [](const auto& b, const auto& a) { return !anyBlockOnRow1(b) && anyBlockOnRow1(a); };
const Acted Untouched = [](const auto& b, const auto& a) {
    return a.PosX == b.PosX && a.Rot == b.Rot && !anyBlockOnRow1(a);
};

struct Control {
    const char* name;
    int button;                    // an SDL controller button, or -1 for the stick
    Sint16 stick;                  // how far the stick is pushed left (-) or right (+)
    std::optional<int> key;        // the key the game window gets
    bool pauses;                   // the Pause box opens
    std::optional<int> speedAfter; // the speed button chosen after it, from Normal
    Acted acted;
};

void PrintTo(const Control& row, std::ostream* out) { *out << rowName(row); }

constexpr int Stick = -1;

const std::array<Control, 15> Controls{{
    {"DpadLeft", SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, Qt::Key_Left, false, std::nullopt, MovedLeft},
    {"DpadRight", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, Qt::Key_Right, false, std::nullopt, MovedRight},
    {"StickLeft", Stick, -30000, Qt::Key_Left, false, std::nullopt, MovedLeft},
    {"StickRight", Stick, 30000, Qt::Key_Right, false, std::nullopt, MovedRight},
    // Inside the dead zone the stick does nothing.
    {"StickLeftALittle", Stick, -12000, std::nullopt, false, std::nullopt, Untouched},
    {"StickRightALittle", Stick, 12000, std::nullopt, false, std::nullopt, Untouched},
    {"DpadUp", SDL_CONTROLLER_BUTTON_DPAD_UP, 0, Qt::Key_Up, false, std::nullopt, Turned},
    {"South", SDL_CONTROLLER_BUTTON_A, 0, Qt::Key_Up, false, std::nullopt, Turned},
    {"DpadDown", SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, Qt::Key_Down, false, std::nullopt, Dropped},
    {"Start", SDL_CONTROLLER_BUTTON_START, 0, Qt::Key_P, true, std::nullopt, Untouched},
    {"LeftShoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0, std::nullopt, false, Normal - 1, Untouched},
    {"RightShoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0, std::nullopt, false, Normal + 1, Untouched},
    // Controls without a job.
    {"East", SDL_CONTROLLER_BUTTON_B, 0, std::nullopt, false, std::nullopt, Untouched},
    {"West", SDL_CONTROLLER_BUTTON_X, 0, std::nullopt, false, std::nullopt, Untouched},
    {"Back", SDL_CONTROLLER_BUTTON_BACK, 0, std::nullopt, false, std::nullopt, Untouched},
}};

class ControllerMapping : public ControllerFixture, public ::testing::WithParamInterface<Control> {
protected:
    int checkedButton() const {
        for (int index = 0; index < 4; ++index)
            if (form.speedButton(index)->isChecked()) return index;
        return -1;
    }

    void use(const Control& control) {
        if (control.button == Stick)
            push(pad, control.stick);
        else
            click(pad, control.button);
    }

    // The game at Normal, so that both shoulders have a speed to go to; the
    // click hands the focus back to Picture1, where it is at the start.
    void startAtNormal() {
        ASSERT_TRUE(waitForFirstPiece());
        QTest::mouseClick(form.speedButton(Normal), Qt::LeftButton);
        ASSERT_EQ(checkedButton(), Normal);
        ASSERT_TRUE(findNewPad());
        for (int index = 0; index < 4; ++index)
            QObject::connect(form.speedButton(index), &QPushButton::clicked,
                             [this, index] { clicks.push_back(index); });
    }

    VirtualPad pad;
    std::vector<int> clicks; // speed buttons clicked, in order
};

TEST_P(ControllerMapping, DoesWhatItsKeyDoes) {
    const Control& control = GetParam();
    startAtNormal();
    BoxAnswerer answerer([](QMessageBox& box) { EXPECT_EQ(box.text(), QStringLiteral("Pause")); });

    const game::Dropla before = form.rules();
    use(control);

    EXPECT_TRUE(control.acted(before, form.rules()));
    if (control.key)
        EXPECT_EQ(keys(), (std::vector<Key>{{*control.key, false}}));
    else
        EXPECT_EQ(keys(), std::vector<Key>{});
    EXPECT_EQ(answerer.answered(), control.pauses ? 1 : 0);
    const int chosen = control.speedAfter.value_or(Normal);
    EXPECT_EQ(clicks, control.speedAfter ? std::vector<int>{chosen} : std::vector<int>{});
    EXPECT_EQ(checkedButton(), chosen);
    EXPECT_EQ(form.rules().Speed, Speeds[chosen]);
}

TEST_P(ControllerMapping, DoesNothingWhileAnotherWindowIsActive) {
    const Control& control = GetParam();
    startAtNormal();
    QWidget other;
    other.setWindowTitle(QStringLiteral("another application"));
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    BoxAnswerer answerer([](QMessageBox&) {});

    const game::Dropla before = form.rules();
    use(control);

    EXPECT_TRUE(Untouched(before, form.rules()));
    EXPECT_EQ(form.rules().Speed, before.Speed);
    EXPECT_EQ(keys(), std::vector<Key>{});
    EXPECT_EQ(answerer.answered(), 0);
    EXPECT_EQ(clicks, std::vector<int>{});
    // The game never asks for the focus because of a controller.
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeWindow(), &other);
}

INSTANTIATE_TEST_SUITE_P(Controls, ControllerMapping, ::testing::ValuesIn(Controls), RowNames());

// At the ends of the row of speed buttons a shoulder has nowhere to go.
struct End {
    const char* name;
    int chosen;
    int button;
};

void PrintTo(const End& row, std::ostream* out) { *out << rowName(row); }

class ShoulderAtTheEnd : public ControllerFixture, public ::testing::WithParamInterface<End> {
protected:
    VirtualPad pad;
};

TEST_P(ShoulderAtTheEnd, ChoosesNothing) {
    ASSERT_TRUE(waitForFirstPiece());
    QTest::mouseClick(form.speedButton(GetParam().chosen), Qt::LeftButton);
    ASSERT_TRUE(findNewPad());
    click(pad, GetParam().button);
    EXPECT_TRUE(form.speedButton(GetParam().chosen)->isChecked());
    EXPECT_EQ(form.rules().Speed, Speeds[GetParam().chosen]);
}

INSTANTIATE_TEST_SUITE_P(Ends, ShoulderAtTheEnd,
                         ::testing::Values(End{"LeftAtSlow", 0, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
                                           End{"RightAtHard", 3, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}),
                         RowNames());

} // namespace
