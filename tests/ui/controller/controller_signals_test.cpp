// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Ctrl+C and kill end the game as they did before it took controllers: SDL
// starts without putting handlers of its own on SIGINT or SIGTERM, which
// would turn them into quit events that nobody reads.

#include "game_controller.h"
#include "row_names.h"
#include "shown_form.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>

namespace {

struct Signal {
    const char* name;
    int number;
};

void PrintTo(const Signal& row, std::ostream* out) { *out << rowName(row); }

class ControllerSignals : public ShownForm, public ::testing::WithParamInterface<Signal> {};

TEST_P(ControllerSignals, KeepTheirDefaultAction) {
    // As a shell starts the game in the foreground; one started in the
    // background inherits SIGINT ignored, and SDL leaves that alone anyway.
    std::signal(GetParam().number, SIG_DFL);
    ui::GameController controller(form);
    ASSERT_TRUE(controller.available());

    struct sigaction action {};
    ASSERT_EQ(sigaction(GetParam().number, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(Signals, ControllerSignals,
                         ::testing::Values(Signal{"CtrlC", SIGINT}, Signal{"Kill", SIGTERM}), RowNames());

} // namespace
