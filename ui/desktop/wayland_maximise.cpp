// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "wayland_maximise.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

constexpr QSize NoLimit(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

// Stands in for the maximum size Qt would hold the window to. Qt sizes a
// window to the compositor's answer at once, before the program hears of a
// new state, and shows a frame of that size soon after: no limit may be in
// the way then. Instead the window shrinks back to its fixed size once a new
// size has come, unless it is maximised or full screen: Qt reports a window's
// states before the size that goes with them.
class FixedSize : public QObject {
    Q_OBJECT

public:
    explicit FixedSize(QWindow& window) : QObject(&window), window_(window) {
        connect(&window, &QWindow::widthChanged, this, &FixedSize::shrinkBack);
        connect(&window, &QWindow::heightChanged, this, &FixedSize::shrinkBack);
    }

    // Called as the window is about to show, once the program has fixed its size.
    void takeOver() {
        if (window_.maximumSize() == NoLimit) return;
        fixed_ = window_.maximumSize();
        window_.setMaximumSize(NoLimit);
    }

private:
    void shrinkBack() {
        if (window_.windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
        const QSize bounded = window_.size().boundedTo(fixed_);
        if (bounded != window_.size()) window_.resize(bounded);
    }

    QWindow& window_;
    QSize fixed_ = NoLimit;
};

} // namespace

WaylandMaximise::WaylandMaximise() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        QGuiApplication::instance()->installEventFilter(this);
}

// Qt shows a widget's QWindow after the widget's own show event, where a box
// fixes its size, and before it makes the window known to the compositor.
bool WaylandMaximise::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window || !window->isTopLevel()) return false;
    auto* fixed = window->findChild<FixedSize*>(QString(), Qt::FindDirectChildrenOnly);
    if (!fixed) fixed = new FixedSize(*window);
    fixed->takeOver();
    return false;
}

} // namespace ui

#include "wayland_maximise.moc"
