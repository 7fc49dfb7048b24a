// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "desktop/display_guard.h"
#include "desktop/wayland_exit.h"
#include "desktop/wayland_maximise.h"
#include "desktop/xcb_shared_memory.h"
#include "fonts.h"
#include "form_dropla.h"

#include <QApplication>

int main(int argc, char** argv) {
    ui::DisplayGuard guard;
    ui::NoXcbSharedMemory noSharedMemory;
    QApplication app(argc, argv);
    guard.opened();
    noSharedMemory.opened();
    QApplication::setApplicationName(QStringLiteral("dropla"));
    // The menu entry's name, and on Wayland the window's app id: a desktop
    // finds the entry's icon and name for the window by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.dropla.Dropla"));
    ui::installFonts();
    const ui::WaylandMaximise maximise;
    ui::FormDropla form;
    form.showCentred();
    const int status = QApplication::exec();
    ui::endIfOnWayland(status);
    return status;
}
