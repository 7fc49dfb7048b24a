// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The Pause box that Start opens is answered by the south button or by Start,
// as OK; every other control does nothing while it is open, as the keys do.
// Afterwards the game goes on, and the controller drives it again.

#include "controller_fixture.h"
#include "row_names.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <ostream>

namespace {

struct Answer {
    const char* name;
    int button;
};

void PrintTo(const Answer& row, std::ostream* out) { *out << rowName(row); }

class PauseBoxByController : public ControllerFixture, public ::testing::WithParamInterface<Answer> {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        ASSERT_TRUE(waitForFirstPiece());
        ASSERT_TRUE(findNewPad());
    }

    // Runs from inside the box's own event loop once the box is the active window.
    void whileOpen(QMessageBox& box) {
        EXPECT_EQ(box.text(), QStringLiteral("Pause"));
        const game::Dropla before = form.rules();
        for (const int other : {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                                SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
                                SDL_CONTROLLER_BUTTON_BACK})
            click(pad, other);
        push(pad, -30000);
        EXPECT_TRUE(box.isVisible()) << "a control other than OK closed the box";
        const game::Dropla& now = form.rules();
        EXPECT_EQ(now.PosX, before.PosX);
        EXPECT_EQ(now.PosY, before.PosY);
        EXPECT_EQ(now.Rot, before.Rot);
        EXPECT_EQ(now.Speed, before.Speed);

        click(pad, GetParam().button);
        answeredByPad = !box.isVisible();
    }

    VirtualPad pad;
    bool answeredByPad = false;
};

TEST_P(PauseBoxByController, AnswersOkAndTheGameGoesOn) {
    QPointer<QMessageBox> seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || seen || QApplication::activeWindow() != box) return;
        seen = box;
        whileOpen(*box);
    });
    watch.start(5);
    // A box the controller leaves open fails the test but must still close.
    QTimer::singleShot(10000, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "the box stayed open";
            box->done(QMessageBox::Ok);
        }
    });

    click(pad, SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answeredByPad || !seen.isNull(); }, 10000)) << "no box opened";
    EXPECT_TRUE(answeredByPad);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Only Start reached the game window as a key; OK went to the box.
    EXPECT_EQ(keys(), (std::vector<Key>{{Qt::Key_P, false}}));

    // The game goes on: the piece falls, and the controller steers it.
    ASSERT_TRUE(waitUntilActive());
    const game::Dropla after = form.rules();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.rules().PosY != after.PosY; }, 5000))
        << "no tick after the box";
    const std::int16_t column = form.rules().PosX;
    click(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(form.rules().PosX, column - 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, PauseBoxByController,
                         ::testing::Values(Answer{"South", SDL_CONTROLLER_BUTTON_A},
                                           Answer{"Start", SDL_CONTROLLER_BUTTON_START}),
                         RowNames());

} // namespace
