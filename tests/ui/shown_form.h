// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "form_dropla.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

// The speed buttons, each with the pace it chooses in milliseconds a row.
struct SpeedCase {
    int index;
    const char* caption;
    int speed;
};

inline std::string rowName(const SpeedCase& row) { return row.caption; }
inline void PrintTo(const SpeedCase& row, std::ostream* out) { *out << rowName(row); }

inline constexpr std::array<SpeedCase, 4> SpeedTable{{
    {0, "Slow", 500},
    {1, "Novice", 250},
    {2, "Normal", 150},
    {3, "Hard", 100},
}};

// The widget with the keyboard focus by name, so that a failure says which it is.
inline std::string focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : "(none)";
}

// The real window as the player meets it: shown, centred and active.
class ShownForm : public ::testing::Test {
protected:
    void SetUp() override {
        form.showCentred();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Keys go to the native window, where the player's keys arrive, so that
    // the key preview sees them before the focused control does.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form.windowHandle(), key, modifiers);
    }

    // The first tick settles the empty start-up piece and brings in a real one.
    bool waitForFirstPiece() {
        return QTest::qWaitFor([this] { return form.rules().CurType > 0; }, 5000);
    }

    bool waitUntilActive() {
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == &form; }, 5000);
    }

    ui::FormDropla form;
};
