// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The start every program of the game shares, each case in a session of its
// own on the offscreen platform: once the display is open, the program is
// named for the desktop, Qt's messages flow again, and the player's
// environment is as it was, for the programs the game starts.

#include "desktop/session.h"
#include "row_names.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr char Switch[] = "QT_XCB_NO_MITSHM";

std::optional<QByteArray> readSwitch() {
    if (!qEnvironmentVariableIsSet(Switch)) return std::nullopt;
    return qgetenv(Switch);
}

// Qt's messages as the player's terminal would get them.
std::vector<QString> delivered;
void deliver(QtMsgType, const QMessageLogContext&, const QString& text) { delivered.push_back(text); }

class SessionStart : public testing::Test {
protected:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        delivered.clear();
        previous_ = qInstallMessageHandler(deliver);
    }
    void TearDown() override {
        qInstallMessageHandler(previous_);
        qunsetenv(Switch);
    }

    int argc_ = 1;
    char name_[7] = "dropla";
    char* argv_[2] = {name_, nullptr};

private:
    QtMessageHandler previous_ = nullptr;
};

TEST_F(SessionStart, NamesTheProgramForTheDesktop) {
    const ui::Session session(argc_, argv_);
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("dropla"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(DROPLA_APP_ID));
}

TEST_F(SessionStart, LetsQtsMessagesOutOnceTheDisplayIsOpen) {
    const ui::Session session(argc_, argv_);
    delivered.clear(); // what Qt said while the display opened
    qWarning("after the start");
    EXPECT_EQ(delivered, std::vector<QString>{QStringLiteral("after the start")});
}

struct PlayersSwitch {
    const char* name;
    std::optional<QByteArray> value;
};

void PrintTo(const PlayersSwitch& row, std::ostream* out) { *out << rowName(row); }

class SessionEnvironment : public SessionStart, public testing::WithParamInterface<PlayersSwitch> {};

TEST_P(SessionEnvironment, IsThePlayersOnceTheDisplayIsOpen) {
    if (GetParam().value)
        qputenv(Switch, *GetParam().value);
    else
        qunsetenv(Switch);
    const ui::Session session(argc_, argv_);
    EXPECT_EQ(readSwitch(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(SharedMemorySwitch, SessionEnvironment,
                         testing::Values(PlayersSwitch{"Unset", std::nullopt},
                                         PlayersSwitch{"SetByThePlayer", QByteArray("0")}),
                         RowNames());

} // namespace
