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

bool isMaximised(Qt::WindowStates states) { return states & (Qt::WindowMaximized | Qt::WindowFullScreen); }

// Lifts the window's maximum size while it is maximised or full screen, and
// puts it back after. Qt reports a compositor's new state only after it has
// sized the window to the compositor's answer, bounded by that limit, and
// acknowledged it: weston's own maximise (Super+Shift+M) then drops the
// program before the state arrives here. A window with Qt's own title bar,
// where the compositor draws none (weston, mutter), therefore has no limit
// from the start: such a compositor shows no buttons that the limit would
// take away. Where the compositor draws the title bar, the window has its
// fixed size again from its first exposure on. Either way a window that is no longer maximised may first
// come back larger than its fixed size, and shrinks back to it.
class FixedSize : public QObject {
    Q_OBJECT

public:
    explicit FixedSize(QWindow& window) : QObject(&window), window_(window) {
        connect(&window, &QWindow::windowStateChanged, this, &FixedSize::follow);
        connect(&window, &QWindow::widthChanged, this, &FixedSize::resized);
        connect(&window, &QWindow::heightChanged, this, &FixedSize::resized);
    }

    // Called as the window is about to show, once the program has fixed its
    // size, and as it is exposed: by then Qt knows whether it draws the title
    // bar, and where it does not, the compositor gets the fixed size back.
    void shown() {
        if (!decided_) lift();
    }
    void exposed() {
        if (decided_) return;
        decided_ = true;
        ownTitleBar_ = !window_.frameMargins().isNull();
        if (!ownTitleBar_ && !isMaximised(window_.windowStates())) putBack();
    }
    // The platform has reported the window's state, with every answer of the
    // compositor (a request of the window's own is no report).
    void reported() {
        if (!sizeToJudge_) return;
        sizeToJudge_ = false;
        shrinkBack();
    }

private:
    void follow(Qt::WindowState state) {
        if (isMaximised(state)) {
            lift();
            // A box only ever holds a line and OK: it goes back to its size
            // at once, once it has shown the size the compositor asked for.
            if (window_.type() == Qt::Dialog)
                QMetaObject::invokeMethod(
                    &window_, [this] { window_.setWindowStates(Qt::WindowNoState); }, Qt::QueuedConnection);
        } else if (decided_ && !ownTitleBar_) {
            putBack();
        }
    }

    // Qt 6.4.2 and 6.8.2 report the state of a compositor's answer before
    // its size; Qt 6.11.2 applies the size at once and reports the state
    // after, once a frame of that size is on its way. A window just maximised
    // by weston (Super+Shift+M) would then look like a normal one grown by its
    // border, and shrinking it ends the program. So from Qt 6.9 on (6.9 and
    // 6.10 not measured) the new size is judged when the state of the same
    // answer is reported: a box asking to be normal again is shrunk only
    // once the compositor has made it so.
    void resized() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
        sizeToJudge_ = true;
#else
        shrinkBack();
#endif
    }

    void putBack() {
        if (fixed_ == NoLimit) return;
        window_.setMaximumSize(fixed_);
        fixed_ = NoLimit;
        shrinkBack();
    }

    void lift() {
        if (fixed_ != NoLimit || window_.maximumSize() == NoLimit) return;
        fixed_ = window_.maximumSize();
        window_.setMaximumSize(NoLimit);
    }

    void shrinkBack() {
        if (isMaximised(window_.windowStates())) return;
        const QSize bounded = window_.size().boundedTo(fixed_ != NoLimit ? fixed_ : window_.maximumSize());
        if (bounded != window_.size()) window_.resize(bounded);
    }

    QWindow& window_;
    // The fixed size while it is lifted.
    QSize fixed_ = NoLimit;
    bool decided_ = false;
    bool ownTitleBar_ = true;
    // A new size waits for the state reported with it.
    bool sizeToJudge_ = false;
};

} // namespace

WaylandMaximise::WaylandMaximise()
    : WaylandMaximise(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {}

WaylandMaximise::WaylandMaximise(bool act) {
    if (act) QGuiApplication::instance()->installEventFilter(this);
}

// Each top-level window gets its watch once, as it is first shown.
bool WaylandMaximise::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Expose && type != QEvent::WindowStateChange) return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window || !window->isTopLevel()) return false;
    auto* fixed = window->findChild<FixedSize*>(QString(), Qt::FindDirectChildrenOnly);
    if (!fixed && type == QEvent::Show) fixed = new FixedSize(*window);
    if (!fixed) return false;
    if (type == QEvent::Show) fixed->shown();
    if (type == QEvent::Expose) fixed->exposed();
    if (type == QEvent::WindowStateChange) fixed->reported();
    return false;
}

} // namespace ui

#include "wayland_maximise.moc"
