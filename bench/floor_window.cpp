// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Bare Qt windows that set the floors of the benchmarks: what Qt and the
// platform cost anyway, whatever the game does.
// Usage: floor_window <mode>
//   Start-up to the first paint (reported as first_paint.h says, then it exits),
//   a window of the game's size:
//     bare:    a plain QWidget, the floor Qt itself sets;
//     label:   the same with one line of text in the default font, which adds
//              the font set-up that any window showing text pays;
//     text:    the same drawing one line in each of the game's font faces,
//              after the game's installFonts(): the floor of any window that
//              shows the game's text.
//   On an X server, a 200x200 window at the top-left of the screen, clear of
//   the centred game:
//     square:  repaints one 17x17 square, a board cell's size, on each key press;
//     timer:   a 100 ms PreciseTimer, like Timer1 at Hard, that does nothing else;
//     ticking: the same timer repainting the square on each tick.

#include "first_paint.h"

#include "fonts.h"
#include "layout.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// One line of text in each face the game's window draws with.
class TextWindow : public QWidget {
public:
    TextWindow() {
        for (const ui::Item& item : ui::Scenery)
            if (item.kind == ui::Kind::Label) add(item.font);
        add(ui::ButtonFont);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        int baseline = 0;
        for (const QFont& font : fonts_) {
            painter.setFont(font);
            baseline += QFontMetrics(font).height();
            painter.drawText(4, baseline, QStringLiteral("Orvan's Dropla"));
        }
    }

private:
    void add(const ui::FontSpec& face) {
        const QFont font = ui::fontFor(face);
        if (std::find(fonts_.begin(), fonts_.end(), font) == fonts_.end()) fonts_.push_back(font);
    }
    std::vector<QFont> fonts_;
};

// A start-up floor: Qt's own start with no set-up of the game's beyond its fonts.
int firstPaint(int& argc, char** argv, const std::string& mode) {
    bench::FirstPaint firstPaint;
    QApplication app(argc, argv);
    if (mode == "text") ui::installFonts();
    const std::unique_ptr<QWidget> window =
        mode == "text" ? std::make_unique<TextWindow>() : std::make_unique<QWidget>();
    window->setFixedSize(window_facts::ClientWidth, window_facts::ClientHeight);
    if (mode == "label") new QLabel(QStringLiteral("Orvan's Dropla"), window.get());
    window->installEventFilter(&firstPaint);
    window->show();
    return QApplication::exec();
}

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

// A floor on an X server, running until it is stopped.
int running(int& argc, char** argv, const std::string& mode) {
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

// What each mode starts.
struct Mode {
    const char* name;
    int (*start)(int&, char**, const std::string&);
};
constexpr Mode Modes[] = {{"bare", firstPaint}, {"label", firstPaint}, {"text", firstPaint},
                          {"square", running},  {"timer", running},    {"ticking", running}};

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 2 ? argv[1] : "";
    for (const Mode& known : Modes)
        if (mode == known.name) return known.start(argc, argv, mode);
    std::fprintf(stderr, "usage: floor_window bare|label|text|square|timer|ticking\n");
    return 2;
}
