// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Starts like the game does, up to the first paint of its window, then exits.
// Usage: first_paint dropla|bare|label|text
//   dropla: the game as the player starts it, its window built as main() builds it;
//   bare:   a plain QWidget of the same size, the floor Qt itself sets;
//   label:  the same with one line of text in the default font, which adds
//           the font set-up that any window showing text pays;
//   text:   the same drawing one line in each of the game's font faces: the
//           floor of any window that shows the game's text.
// Prints the CLOCK_MONOTONIC time of the first paint in nanoseconds and the
// peak resident memory (VmHWM) in KiB; startup_bench reads them.

#include "desktop/session.h"
#include "fonts.h"
#include "form_dropla.h"
#include "layout.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

long long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6));
    return -1;
}

// Once the window's first paint event has been handled and the frame flushed,
// reports and quits.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                const long long paintedAt = monotonicNs();
                std::printf("%lld %lld\n", paintedAt, peakResidentKiB());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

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

// The game's start, through the same session as the game's main().
int startGame(int& argc, char** argv, FirstPaint& firstPaint) {
    ui::Session session(argc, argv);
    ui::FormDropla form;
    form.installEventFilter(&firstPaint);
    form.showCentred();
    return session.run();
}

// A floor: Qt's own start with no set-up of the game's beyond its fonts.
int startFloor(int& argc, char** argv, const std::string& mode, FirstPaint& firstPaint) {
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

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 2 ? argv[1] : "";
    if (mode != "dropla" && mode != "bare" && mode != "label" && mode != "text") {
        std::fprintf(stderr, "usage: first_paint dropla|bare|label|text\n");
        return 2;
    }
    FirstPaint firstPaint;
    return mode == "dropla" ? startGame(argc, argv, firstPaint) : startFloor(argc, argv, mode, firstPaint);
}
