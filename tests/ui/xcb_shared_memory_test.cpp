// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "desktop/xcb_shared_memory.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr char Switch[] = "QT_XCB_NO_MITSHM";

std::optional<QByteArray> readSwitch() {
    if (!qEnvironmentVariableIsSet(Switch)) return std::nullopt;
    return qgetenv(Switch);
}

void setSwitch(const std::optional<QByteArray>& value) {
    if (value)
        qputenv(Switch, *value);
    else
        qunsetenv(Switch);
}

struct SwitchCase {
    const char* name;
    std::optional<QByteArray> users;   // what the player's environment holds
    std::optional<QByteArray> opening; // what Qt reads while it opens the display
};

class XcbSharedMemory : public testing::TestWithParam<SwitchCase> {
protected:
    void TearDown() override { qunsetenv(Switch); }
};

// Qt's X11 platform reads the switch as QApplication opens the display; the
// programs the game starts afterwards (the browser for its address) get the
// player's environment as it was.
TEST_P(XcbSharedMemory, IsSetWhileTheDisplayOpensAndGoneAfterwards) {
    const SwitchCase& row = GetParam();
    setSwitch(row.users);
    ui::NoXcbSharedMemory noSharedMemory;
    EXPECT_EQ(readSwitch(), row.opening);
    noSharedMemory.opened();
    EXPECT_EQ(readSwitch(), row.users);
}

INSTANTIATE_TEST_SUITE_P(Environments, XcbSharedMemory,
                         testing::Values(SwitchCase{"Unset", std::nullopt, QByteArray("1")},
                                         SwitchCase{"SetByThePlayer", QByteArray("0"), QByteArray("0")},
                                         SwitchCase{"SetEmpty", QByteArray(""), QByteArray("")}),
                         [](const testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

} // namespace
