// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "display_guard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace ui {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// Qt may report from any of its threads.
std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler previous = nullptr;

// What the player sees: which display was tried, and how to get one.
std::string noDisplayLine() {
    std::string tried;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const QByteArray value = qgetenv(name);
        if (value.isEmpty()) continue;
        tried += (tried.empty() ? "" : ", ") + std::string(name) + "=" + value.toStdString();
    }
    const std::string what = tried.empty() ? "no display here (DISPLAY and WAYLAND_DISPLAY are not set)"
                                           : "cannot open the display (" + tried + ")";
    return "dropla: " + what + "; start it in a desktop session, or try 'xvfb-run dropla'\n";
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt has no platform to show the window on; it would abort next.
        std::fputs(noDisplayLine().c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard lock(heldLock);
    held.push_back({type, context.category ? context.category : "", text});
}

} // namespace

DisplayGuard::DisplayGuard() { previous = qInstallMessageHandler(hold); }

void DisplayGuard::opened() {
    if (!holding_) return;
    holding_ = false;
    qInstallMessageHandler(previous);
    const std::lock_guard lock(heldLock);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}

} // namespace ui
