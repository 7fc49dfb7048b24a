// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The real window on the offscreen platform: a falling tick with the repaint
// of the cells it changed, against a full repaint of the window.

#include "dropla.h"
#include "fonts.h"
#include "form_dropla.h"
#include "scenes.h"
#include "stats.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <limits>

namespace {

using Clock = std::chrono::steady_clock;

// Counts the window's paint events and the pixels they cover.
class PaintCounter : public QObject {
public:
    int paints = 0;
    long long pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels += rect.width() * rect.height();
        }
        return false;
    }
};

// The shown window, driven by a second rules object through the window's own
// toolkit services (the same calls its Timer1 tick makes), so that the bench
// can go back to a saved position. The window's own rules are held still:
// their timer is given an interval that never runs out during a run.
struct Window {
    ui::FormDropla form;
    game::Dropla rules{form};
    PaintCounter counter;
    game::State saved;
    std::array<game::Colour, game::BoardCells> savedCells{};

    Window() {
        form.setTimerInterval(std::numeric_limits<int>::max());
        form.showCentred();
        if (!QTest::qWaitForWindowExposed(&form)) qFatal("the window was not exposed");
        static_cast<game::State&>(rules) = form.rules();
        bench::placePiece(rules, form, bench::Tee, 1, 4, 25);
        flush();
        form.installEventFilter(&counter);
        saved = rules;
        for (int cell = 0; cell < game::BoardCells; ++cell)
            savedCells[cell] = form.fillColor(game::Grid::Board, cell);
    }
    ~Window() { form.removeEventFilter(&counter); }

    // Delivers pending repaints: the window's update requests paint and flush.
    static void flush() { QCoreApplication::processEvents(); }

    void restore() {
        static_cast<game::State&>(rules) = saved;
        for (int cell = 0; cell < game::BoardCells; ++cell)
            form.setFillColor(game::Grid::Board, cell, savedCells[cell]);
        flush();
    }
};

// One falling tick and the painting it causes, until the window has painted.
// Kept out of line so that an instruction count can be taken of it alone:
// valgrind --tool=callgrind --toggle-collect='*tickAndRepaint*'.
[[gnu::noinline]] void tickAndRepaint(Window& w) {
    w.rules.Timer1_Timer();
    while (w.counter.paints == 0) Window::flush();
}

// One falling tick with its repaint; every 20 ticks the piece is put back on
// row 25 (not timed).
void BM_FallingTickWithRepaint(benchmark::State& state) {
    Window w;
    int ticks = 0;
    int paints = 0;
    long long pixels = 0;
    std::vector<double> samples;
    for (auto _ : state) {
        if (ticks % 20 == 0) w.restore();
        w.counter.paints = 0;
        w.counter.pixels = 0;
        const auto start = Clock::now();
        tickAndRepaint(w);
        const auto stop = Clock::now();
        ++ticks;
        paints += w.counter.paints;
        pixels += w.counter.pixels;
        const double seconds = std::chrono::duration<double>(stop - start).count();
        state.SetIterationTime(seconds);
        samples.push_back(seconds);
    }
    state.counters["p50_us"] = bench::median(std::move(samples)) * 1e6;
    state.counters["paints/tick"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
    state.counters["pixels/tick"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FallingTickWithRepaint)->UseManualTime();

// The whole window painted at once, for comparison.
void BM_FullRepaint(benchmark::State& state) {
    Window w;
    long long pixels = 0;
    std::vector<double> samples;
    for (auto _ : state) {
        w.counter.pixels = 0;
        const auto start = Clock::now();
        w.form.repaint();
        const auto stop = Clock::now();
        pixels += w.counter.pixels;
        const double seconds = std::chrono::duration<double>(stop - start).count();
        state.SetIterationTime(seconds);
        samples.push_back(seconds);
    }
    state.counters["p50_us"] = bench::median(std::move(samples)) * 1e6;
    state.counters["pixels/paint"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullRepaint)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::installFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
