#include "wayland_maximise.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

constexpr QSize NoLimit(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

bool isMaximised(Qt::WindowStates states) { return states & (Qt::WindowMaximized | Qt::WindowFullScreen); }

// Lifts the window's maximum size while it is maximised or full screen, and
// puts it back after. Qt reports a compositor's new state before the size
// that goes with it, and sizes the window to the compositor's answer at once:
// a window that is no longer maximised may first come back larger than its
// fixed size, and shrinks back to it.
class FixedSize : public QObject {
    Q_OBJECT

public:
    explicit FixedSize(QWindow& window) : QObject(&window), window_(window) {
        connect(&window, &QWindow::windowStateChanged, this, &FixedSize::follow);
        connect(&window, &QWindow::widthChanged, this, &FixedSize::shrinkBack);
        connect(&window, &QWindow::heightChanged, this, &FixedSize::shrinkBack);
    }

private:
    void follow(Qt::WindowState state) {
        if (isMaximised(state)) {
            if (fixed_ != NoLimit || window_.maximumSize() == NoLimit) return;
            fixed_ = window_.maximumSize();
            window_.setMaximumSize(NoLimit);
        } else if (fixed_ != NoLimit) {
            window_.setMaximumSize(fixed_);
            fixed_ = NoLimit;
            shrinkBack();
        }
    }

    void shrinkBack() {
        if (isMaximised(window_.windowStates())) return;
        const QSize bounded = window_.size().boundedTo(window_.maximumSize());
        if (bounded != window_.size()) window_.resize(bounded);
    }

    QWindow& window_;
    // The fixed size while it is lifted.
    QSize fixed_ = NoLimit;
};

} // namespace

WaylandMaximise::WaylandMaximise()
    : WaylandMaximise(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {}

WaylandMaximise::WaylandMaximise(bool act) {
    if (act) QGuiApplication::instance()->installEventFilter(this);
}

// Each top-level window gets its watch once, as it is first shown.
bool WaylandMaximise::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window || !window->isTopLevel()) return false;
    if (!window->findChild<FixedSize*>(QString(), Qt::FindDirectChildrenOnly)) new FixedSize(*window);
    return false;
}

} // namespace ui

#include "wayland_maximise.moc"
