#include "wayland_maximise.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

constexpr QSize NoLimit(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

// Stands in for a window's maximum size. Qt sizes the window to a configure
// from the compositor before the program hears of it, and the frame that
// follows shows that size: a limit checked any later is too late, so the
// window has none, and this brings it back to its fixed size instead. It
// does so only once the new size has come: the window states arrive before
// it, so a maximised window is never shrunk.
class FixedSize : public QObject {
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

// A window shows itself to its QWindow after the widget's own show event, where
// a box fixes its size, and before the compositor learns of the window.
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
