// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

namespace ui {

// A maximised window must fill the size the compositor gives it: weston drops
// the whole program at the first frame of a maximised window that keeps a size
// of its own. And a window of a fixed size can be maximised all the same: by
// the maximise button of Qt's own title bar on Wayland (drawn where the
// compositor draws none, as weston and mutter do), whatever the window's
// hints, or by the compositor itself (weston's Super+Shift+M).
//
// So on Wayland a top-level window of a fixed size keeps it, and the
// compositor sees it (KWin then offers no maximise), until a maximised or full
// screen state arrives: from then on it takes whatever size it is given, its
// contents where the window lays them out on its own background, and it has
// its fixed size again once it is a normal window. A maximise request from
// Qt's own title bar reports the state before it leaves for the compositor,
// so the limit is gone before the compositor's size comes. Elsewhere this does
// nothing, unless told to act on any platform (as the tests do).
class WaylandMaximise : public QObject {
public:
    // After the QApplication.
    WaylandMaximise();
    explicit WaylandMaximise(bool act);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui
