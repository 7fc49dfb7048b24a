// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "xcb_shared_memory.h"

#include <QByteArray>
#include <QtGlobal>

namespace ui {

namespace {

constexpr char Switch[] = "QT_XCB_NO_MITSHM";

} // namespace

// With shared memory, Qt's X11 backing store waits for the server to finish
// reading the previous frame before it paints over it: a round trip, and a
// wake-up of its event thread and of the game, on every tick and every key,
// since each repaint overlaps the last. A tick changes a few hundred pixels,
// cheaper to send than to wait for. The whole window (at start-up or when
// uncovered) is 0.7 MB, sent once. Qt reads only whether the variable is set.
NoXcbSharedMemory::NoXcbSharedMemory() : ours_(!qEnvironmentVariableIsSet(Switch)) {
    if (ours_) qputenv(Switch, QByteArrayLiteral("1"));
}

void NoXcbSharedMemory::opened() {
    if (ours_) qunsetenv(Switch);
    ours_ = false;
}

} // namespace ui
