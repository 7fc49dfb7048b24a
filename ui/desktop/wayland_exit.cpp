// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "wayland_exit.h"

#include <QGuiApplication>

#include <cstdio>
#include <unistd.h>

namespace ui {

void endIfOnWayland(int status) {
// Qt's Wayland display deadlocks as it is destroyed at exit (Qt 6.4.2, 6.8.2
// and 6.11.2 measured): the guard lapses with the Qt after them.
#if QT_VERSION < QT_VERSION_CHECK(6, 12, 0)
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    std::fflush(nullptr);
    ::_exit(status);
#else
    static_cast<void>(status);
#endif
}

} // namespace ui
