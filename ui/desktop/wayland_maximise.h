// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

namespace ui {

// A maximised window must fill the size the compositor gives it: weston drops
// the whole program at the first frame of a maximised window that keeps a size
// of its own. Qt holds a window to its maximum size even then, and a window of
// a fixed size can be maximised all the same: by the maximise button of Qt's
// own title bar on Wayland (drawn where the compositor draws none, as weston
// does), whatever the window's hints, or by the compositor itself (weston's
// Super+Shift+M). On Wayland, a top-level window of the program therefore
// keeps its fixed size only as long as the compositor lets it choose: it takes
// any size it is maximised or put full screen to, its contents staying at its
// top left on its own background, and shrinks back to its fixed size once it
// is a normal window again, or when its border was dragged. Elsewhere this
// does nothing.
class WaylandMaximise : public QObject {
public:
    // After the QApplication.
    WaylandMaximise();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui
