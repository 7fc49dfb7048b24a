// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Runs the window tests inside a QApplication on the offscreen platform. The
// platform is chosen here and nowhere else: the tests that meet a real X
// server or a compositor choose theirs in their own scripts.

#include "fonts.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Closing a window in a test must not end the test program.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::installFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
