// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Bare Qt windows that set the floors of the benchmarks on an X server: what Qt
// and the server cost anyway, whatever the game does.
// Usage: floor_window square|timer|ticking
//   square:  repaints one 17x17 square, a board cell's size, on each key press;
//   timer:   a 100 ms PreciseTimer, like Timer1 at Hard, that does nothing else;
//   ticking: the same timer repainting the square on each tick.
// The window sits at the top-left of the screen, clear of the centred game.

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <string>

namespace {

class SquareWindow : public QWidget {
public:
    SquareWindow() {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(200, 200);
        move(0, 0);
        // The keys reach it as they reach the game, through its native window.
        winId();
        windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) toggle();
        return false;
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        if (lit_) painter.fillRect(Square, Qt::darkBlue);
    }

public:
    void toggle() {
        lit_ = !lit_;
        update(Square);
    }

private:
    static constexpr QRect Square{90, 90, 17, 17};
    bool lit_ = false;
};

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 2 ? argv[1] : "";
    if (mode != "square" && mode != "timer" && mode != "ticking") {
        std::fprintf(stderr, "usage: floor_window square|timer|ticking\n");
        return 2;
    }
    QApplication app(argc, argv);
    SquareWindow window;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(100);
    if (mode == "ticking") QObject::connect(&timer, &QTimer::timeout, &window, &SquareWindow::toggle);
    if (mode != "square") timer.start();
    window.show();
    return QApplication::exec();
}
