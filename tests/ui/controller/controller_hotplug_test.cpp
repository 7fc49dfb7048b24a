// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Controllers come and go while the game runs: one plugged in works at once,
// one unplugged leaves the game running, and with two either one drives it.
// Without a controller nothing of SDL is polled; without SDL, or without a
// device folder, the game plays by keyboard and prints nothing.

#include "box_answerer.h"
#include "controller_fixture.h"
#include "row_names.h"

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

using HotPlug = ControllerFixture;

TEST_F(HotPlug, AControllerPluggedInWorksAtOnce) {
    ASSERT_TRUE(waitForFirstPiece());
    EXPECT_EQ(controller.attached(), 0);
    EXPECT_FALSE(controller.polling());
    VirtualPad pad;
    ASSERT_TRUE(findNewPad());
    EXPECT_TRUE(controller.polling());
    const std::int16_t column = form.rules().PosX;
    click(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(form.rules().PosX, column - 1);
}

TEST_F(HotPlug, AControllerUnpluggedLeavesTheGameRunning) {
    ASSERT_TRUE(waitForFirstPiece());
    auto pad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(findNewPad());
    BoxAnswerer answerer([](QMessageBox&) {});
    // Unplugged with the stick held to one side.
    pad->stick(-30000);
    pollAndDeliver();
    pad.reset();
    nodeGoes();
    ASSERT_TRUE(QTest::qWaitFor([this] { return controller.attached() == 0; }, 5000));
    EXPECT_FALSE(controller.polling());

    const game::Dropla after = form.rules();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.rules().PosY != after.PosY; }, 5000)) << "the game stopped";
    EXPECT_EQ(answerer.answered(), 0) << "the game paused";
    // Nor does the stick go on repeating once another controller is polled.
    VirtualPad other;
    ASSERT_TRUE(findNewPad());
    now += 10s;
    pollAndDeliver();
    EXPECT_EQ(keys(), (std::vector<Key>{{Qt::Key_Left, false}})) << "the unplugged stick went on repeating";
    const std::int16_t column = form.rules().PosX;
    press(Qt::Key_Right);
    EXPECT_EQ(form.rules().PosX, column + 1);
}

TEST_F(HotPlug, EitherOfTwoControllersDrivesTheGame) {
    ASSERT_TRUE(waitForFirstPiece());
    VirtualPad first;
    ASSERT_TRUE(findNewPad());
    VirtualPad second;
    ASSERT_TRUE(findNewPad());
    const std::int16_t column = form.rules().PosX;
    click(first, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(form.rules().PosX, column - 1);
    click(second, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    click(second, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(form.rules().PosX, column + 1);
}

// A device that comes and goes while no controller is attached wakes SDL for
// a short while only: then nothing of the controller's runs any more.
TEST_F(HotPlug, OtherDevicesCostNothingOnceTheyHaveSettled) {
    nodeAppears();
    ASSERT_TRUE(QTest::qWaitFor([this] { return controller.scanning(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !controller.scanning(); }, 5000));
    EXPECT_EQ(controller.attached(), 0);
    EXPECT_FALSE(controller.polling());
}

// Everything the program writes to its standard error while it is captured.
class StandardError {
public:
    StandardError() : saved_(dup(STDERR_FILENO)), file_(std::tmpfile()) {
        std::fflush(stderr);
        if (file_) dup2(fileno(file_), STDERR_FILENO);
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
        });
    }
    ~StandardError() {
        qInstallMessageHandler(previous_);
        restore();
        if (file_) std::fclose(file_);
        close(saved_);
    }
    std::string text() {
        restore();
        if (!file_) return "(standard error could not be captured)";
        std::rewind(file_);
        std::string text;
        for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
        return text;
    }

private:
    void restore() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
    }
    int saved_;
    std::FILE* file_;
    QtMessageHandler previous_ = nullptr;
};

// The window without a controller to be had: it comes up, plays by keys as
// ever, and says nothing about controllers.
struct Without {
    const char* name;
    bool sdlStarts;
    const char* devices;
};

void PrintTo(const Without& row, std::ostream* out) { *out << rowName(row); }

class NoController : public ShownForm, public ::testing::WithParamInterface<Without> {};

TEST_P(NoController, TheGamePlaysByKeys) {
    StandardError output;
    ui::GameController::Options options;
    if (!GetParam().sdlStarts) options.startSdl = [] { return false; };
    options.devices = QString::fromUtf8(GetParam().devices);
    ui::GameController controller(form, options);
    EXPECT_EQ(controller.available(), GetParam().sdlStarts);
    EXPECT_EQ(controller.attached(), 0);
    EXPECT_FALSE(controller.polling());

    ASSERT_TRUE(waitForFirstPiece());
    const std::int16_t column = form.rules().PosX;
    press(Qt::Key_Left);
    EXPECT_EQ(form.rules().PosX, column - 1);
    EXPECT_FALSE(controller.scanning());
    // Up to here; the offscreen platform has its own say about boxes.
    EXPECT_EQ(output.text(), "");
    BoxAnswerer answerer([](QMessageBox& box) { EXPECT_EQ(box.text(), QStringLiteral("Pause")); });
    press(Qt::Key_P);
    EXPECT_EQ(answerer.answered(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoController,
                         ::testing::Values(Without{"SdlFailsToStart", false, "/dev/input"},
                                           Without{"NoDeviceFolder", true, "/nonexistent/input"}),
                         RowNames());

} // namespace
