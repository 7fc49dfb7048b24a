// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "wayland_exit.h"

#include <QGuiApplication>

#include <cstdio>
#include <unistd.h>

namespace ui {

void endIfOnWayland(int status) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    std::fflush(nullptr);
    ::_exit(status);
}

} // namespace ui
