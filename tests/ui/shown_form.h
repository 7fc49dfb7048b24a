// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "form_dropla.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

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
