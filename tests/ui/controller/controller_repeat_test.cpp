// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// A held direction repeats like a held key: a first repeat after the delay,
// then one every interval, until it is let go or another control is pressed.
// Turn and drop never repeat. The controller's clock is the test's.

#include "controller_fixture.h"
#include "controller_map.h"
#include "row_names.h"

#include <ostream>

namespace {

using namespace std::chrono_literals;

struct Held {
    const char* name;
    int button; // an SDL controller button, or -1 for the stick
    Sint16 stick;
    int key;
    bool repeats;
};

void PrintTo(const Held& row, std::ostream* out) { *out << rowName(row); }

constexpr int Stick = -1;

class HeldControl : public ControllerFixture, public ::testing::WithParamInterface<Held> {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        ASSERT_TRUE(findNewPad());
    }

    void hold(const Held& held) {
        if (held.button == Stick)
            pad.stick(held.stick);
        else
            pad.set(held.button, true);
        pollAndDeliver();
    }
    void letGo(const Held& held) {
        if (held.button == Stick)
            pad.stick(0);
        else
            pad.set(held.button, false);
        pollAndDeliver();
    }
    // The clock moves on and the controller polls once.
    void after(std::chrono::milliseconds time) {
        now += time;
        pollAndDeliver();
    }

    const std::chrono::milliseconds delay = ui::KeyRepeat::Delay;
    const std::chrono::milliseconds interval = ui::KeyRepeat::desktopInterval();
    VirtualPad pad;
};

TEST_P(HeldControl, RepeatsLikeAHeldKey) {
    const Held& held = GetParam();
    const Key first{held.key, false}, again{held.key, true};
    hold(held);
    EXPECT_EQ(keys(), std::vector<Key>{first});
    after(delay - 1ms);
    EXPECT_EQ(keys(), std::vector<Key>{first}) << "repeated before the delay";
    after(1ms);
    if (!held.repeats) {
        after(10s);
        EXPECT_EQ(keys(), std::vector<Key>{first});
        return;
    }
    EXPECT_EQ(keys(), (std::vector<Key>{first, again}));
    after(interval - 1ms);
    EXPECT_EQ(keys(), (std::vector<Key>{first, again}));
    after(1ms);
    EXPECT_EQ(keys(), (std::vector<Key>{first, again, again}));
    // A poll that comes late brings one repeat, not the ones it missed.
    after(5 * interval);
    EXPECT_EQ(keys(), (std::vector<Key>{first, again, again, again}));

    letGo(held);
    after(10s);
    EXPECT_EQ(keys().size(), 4u) << "repeated after it was let go";
}

TEST_P(HeldControl, StopsWhenAnotherControlIsPressed) {
    const Held& held = GetParam();
    hold(held);
    click(pad, held.button == SDL_CONTROLLER_BUTTON_DPAD_UP ? SDL_CONTROLLER_BUTTON_A
                                                            : SDL_CONTROLLER_BUTTON_DPAD_UP);
    after(10s);
    EXPECT_EQ(keys(), (std::vector<Key>{{held.key, false}, {Qt::Key_Up, false}}));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, HeldControl,
    ::testing::Values(Held{"DpadLeft", SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, Qt::Key_Left, true},
                      Held{"DpadRight", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, Qt::Key_Right, true},
                      Held{"StickLeft", Stick, -30000, Qt::Key_Left, true},
                      Held{"StickRight", Stick, 30000, Qt::Key_Right, true},
                      Held{"DpadUp", SDL_CONTROLLER_BUTTON_DPAD_UP, 0, Qt::Key_Up, false},
                      Held{"South", SDL_CONTROLLER_BUTTON_A, 0, Qt::Key_Up, false},
                      Held{"DpadDown", SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, Qt::Key_Down, false}),
    RowNames());

using StickAtTheEdge = ControllerFixture;

// A stick resting near the edge of the dead zone does not chatter: it counts
// as let go only well inside it.
TEST_F(StickAtTheEdge, IsLetGoOnlyWellInsideTheDeadZone) {
    VirtualPad pad;
    ASSERT_TRUE(findNewPad());
    for (const Sint16 x : {-20000, -15000, -20000, -10000, -20000}) {
        pad.stick(x);
        pollAndDeliver();
    }
    EXPECT_EQ(keys(), (std::vector<Key>{{Qt::Key_Left, false}}));
    pad.stick(-ui::StickLetGo + 1);
    pollAndDeliver();
    pad.stick(-20000);
    pollAndDeliver();
    EXPECT_EQ(keys(), (std::vector<Key>{{Qt::Key_Left, false}, {Qt::Key_Left, false}}));
}

} // namespace
