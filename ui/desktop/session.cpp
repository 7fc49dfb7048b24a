// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "session.h"

#include "fonts.h"
#include "wayland_exit.h"

namespace ui {

Session::Session(int& argc, char** argv) : application_(argc, argv) {
    displayGuard_.opened();
    noSharedMemory_.opened();
    QApplication::setApplicationName(QStringLiteral("dropla"));
    // The menu entry's name, and on Wayland the window's app id: a desktop
    // finds the entry's icon and name for the window by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(DROPLA_APP_ID));
    installFonts();
}

int Session::run() {
    const int status = QApplication::exec();
    endIfOnWayland(status);
    return status;
}

} // namespace ui
