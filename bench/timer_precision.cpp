// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// How closely Timer1 keeps its pace on the offscreen platform: ticks per
// second, mean, p50 and p99 interval, and achieved / intended tick rate. The
// figure for Timer1 at 20 ms in play also goes to the summary of `make bench`.
// Given a desktop's name, it measures Timer1 at 20 ms in play alone, on the
// platform QT_QPA_PLATFORM names (a compositor's, say), and names the
// summary's line after that desktop.
// Usage: timer_precision [seconds per run, default 10] [runs, default 3]
//                        [seconds of play at 20 ms per run, default 30] [desktop]

#include "fonts.h"
#include "form_dropla.h"
#include "placing_player.h"
#include "stats.h"
#include "summary.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>

#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    int ticks = 0;
    int intervals = 0;   // between two ticks of the same stretch of play
    int games = 1;       // the games the run was played in
    double seconds = 0;  // the measured spans, first tick to last of each stretch
    double intended = 0; // sum of the intervals the timer was set to
    double meanMs = 0, p50Ms = 0, p99Ms = 0;
    double ticksPerSecond() const { return seconds > 0 ? intervals / seconds : 0; }
    double ratio() const { return seconds > 0 ? intended / seconds : 0; }
};

// Records the timeouts of one timer, each with the interval it was set to,
// over one stretch of play or several.
class Recorder {
public:
    void tick(int intervalMs) {
        ++ticks_;
        const auto now = Clock::now();
        if (last_) {
            const double ms = std::chrono::duration<double, std::milli>(now - *last_).count();
            intervals_.push_back(ms);
            intended_ += pendingMs_;
        }
        last_ = now;
        pendingMs_ = intervalMs; // the interval this tick arms
    }

    // Ends a stretch: the time until the next tick is not counted.
    void pause() { last_.reset(); }

    Run result() const {
        Run run;
        run.ticks = ticks_;
        run.intervals = static_cast<int>(intervals_.size());
        if (intervals_.empty()) return run;
        for (double ms : intervals_) run.seconds += ms / 1000;
        run.intended = intended_ / 1000;
        run.meanMs = run.seconds * 1000 / static_cast<double>(intervals_.size());
        run.p50Ms = bench::percentile(intervals_, 50);
        run.p99Ms = bench::percentile(intervals_, 99);
        return run;
    }

private:
    int ticks_ = 0;
    std::optional<Clock::time_point> last_;
    std::vector<double> intervals_;
    double intended_ = 0;
    int pendingMs_ = 0;
};

// The shown window in play. A player of sorts places each new piece: either
// moves it to another column in turn, so that the well fills evenly, or, as
// the placing player of the robustness tests, where it keeps the well low.
// Should the game end anyway, its box is closed and the run ends there.
class LiveWindow {
public:
    enum class Player { Columns, Well };
    ui::FormDropla form;

    explicit LiveWindow(Player player = Player::Columns) : player_(player) {
        form.showCentred();
        if (!QTest::qWaitForWindowExposed(&form)) qFatal("the window was not exposed");
        QObject::connect(&form.timer1(), &QTimer::timeout, &form, [this] { steer(); });
        guard_.setInterval(100);
        QObject::connect(&guard_, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ended_ = true;
                box->close();
            }
        });
        guard_.start();
    }

    bool ended() const { return ended_ || !form.isVisible(); }
    // Whether the placing player drops each piece once it is in place.
    void setDropping(bool dropping) { dropping_ = dropping; }

private:
    // The keys come as events of their own after the tick, as a player's do,
    // so that they never delay what the tick does.
    void steer() {
        if (form.rules().CurType == 0 || form.rules().PosY != 25) return; // not a new piece
        static constexpr std::array<int, 10> Shifts{-3, 3, -1, 1, 5, -2, 2, 0, 4, -4};
        const int shift = Shifts[static_cast<std::size_t>(pieces_++) % Shifts.size()];
        QTimer::singleShot(0, &form, [this, shift] {
            if (player_ == Player::Columns) {
                for (int n = 0; n < std::abs(shift); ++n) press(shift < 0 ? Qt::Key_Left : Qt::Key_Right);
                return;
            }
            const robustness::Placement place = robustness::choosePlacement(form.rules());
            // Three turns and six steps at the most, also where a step is blocked.
            for (int n = 0; n < 9; ++n) {
                const std::int16_t key = robustness::keyToward(form.rules(), place);
                if (key == game::KeyDown) break;
                press(key == game::KeyUp ? Qt::Key_Up : key == game::KeyLeft ? Qt::Key_Left : Qt::Key_Right);
            }
            if (dropping_) press(Qt::Key_Down);
        });
    }

    void press(Qt::Key key) { QTest::keyClick(form.windowHandle(), key); }

    Player player_;
    bool dropping_ = true;
    QTimer guard_;
    int pieces_ = 0;
    bool ended_ = false;
};

// Runs the event loop for the given time, or until the game ends.
void play(LiveWindow& window, double seconds) {
    QEventLoop loop;
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, &loop, &QEventLoop::quit);
    stop.start(static_cast<int>(seconds * 1000));
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (window.ended()) loop.quit();
    });
    watch.start(50);
    loop.exec();
}

// A timer set up like Timer1, ticking in the same event loop as the window
// playing at Hard. Unlike the floors of floor_window it lives in the game's
// process: what it measures is the pace that loop allows any timer.
Run referenceTimer(int intervalMs, double seconds) {
    LiveWindow window;
    window.form.speedButton(3)->click();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(intervalMs);
    Recorder recorder;
    QObject::connect(&timer, &QTimer::timeout, [&] { recorder.tick(intervalMs); });
    timer.start();
    play(window, seconds);
    return recorder.result();
}

// Timer1 itself after a click on Hard: each piece falls at the pace that was
// current when it arrived (100 ms, then 99, 98, ...); each interval is held
// against the interval Timer1 had when it started.
Run timer1AtHard(double seconds) {
    LiveWindow window;
    window.form.speedButton(3)->click();
    while (window.form.timer1().interval() != 100 && !window.ended()) QTest::qWait(5);
    Recorder recorder;
    const QTimer& timer1 = window.form.timer1();
    QObject::connect(&timer1, &QTimer::timeout, &window.form, [&] { recorder.tick(timer1.interval()); });
    play(window, seconds);
    return recorder.result();
}

// A game played to the fastest pace, as a player meets it. After a click on
// Hard the placing player places and drops each piece, so that the pace falls
// by 1 ms a piece at a brisk rate, until NewPiece arms Timer1 with 20 ms.
// From there the pieces fall at that pace, steered but not dropped. None when
// the pace did not get there.
std::unique_ptr<LiveWindow> gameAt20() {
    auto window = std::make_unique<LiveWindow>(LiveWindow::Player::Well);
    window->form.speedButton(3)->click();
    QElapsedTimer ramp;
    ramp.start();
    while (window->form.timer1().interval() != 20 && !window->ended() && ramp.elapsed() < 120'000)
        QTest::qWait(5);
    if (window->form.timer1().interval() != 20) {
        std::printf("    (the pace did not reach 20 ms: %d ms after %.1f s)\n",
                    window->form.timer1().interval(), static_cast<double>(ramp.elapsed()) / 1000);
        return nullptr;
    }
    std::printf("  the pace reached 20 ms after %.1f s of play at Hard\n",
                static_cast<double>(ramp.elapsed()) / 1000);
    window->setDropping(false);
    return window;
}

// Timer1 at 20 ms in play for the given seconds per run: a game that ends
// leaves the rest of the run to a new one, brought to 20 ms in its turn, so
// that one short game cannot decide a run.
std::vector<Run> timer1At20InPlay(double seconds, int runs) {
    std::vector<Run> results;
    std::unique_ptr<LiveWindow> window;
    for (int n = 0; n < runs; ++n) {
        Recorder recorder;
        int games = window && !window->ended() ? 1 : 0; // the last run's game goes on
        QElapsedTimer played;
        double playedSeconds = 0;
        // The stop timer counts whole milliseconds: the last one is not a stretch of its own.
        while (seconds - playedSeconds > 0.01) {
            if (!window || window->ended()) {
                window = gameAt20();
                if (!window) return results;
                ++games;
            }
            const QTimer& timer1 = window->form.timer1();
            const QMetaObject::Connection counting = QObject::connect(
                &timer1, &QTimer::timeout, &window->form, [&] { recorder.tick(timer1.interval()); });
            played.start();
            play(*window, seconds - playedSeconds);
            playedSeconds += static_cast<double>(played.elapsed()) / 1000;
            QObject::disconnect(counting);
            recorder.pause();
        }
        Run run = recorder.result();
        run.games = games;
        results.push_back(run);
    }
    return results;
}

void report(const char* title, int intervalMs, const std::vector<Run>& results,
            const char* summary = nullptr) {
    std::printf("%s\n", title);
    for (std::size_t n = 0; n < results.size(); ++n) {
        const Run& r = results[n];
        std::printf(
            "  run %zu: %5d ticks in %6.2f s  %6.2f ticks/s  mean %7.3f ms  p50 %7.3f ms  p99 %7.3f ms  "
            "achieved/intended %.4f",
            n + 1, r.ticks, r.seconds, r.ticksPerSecond(), r.meanMs, r.p50Ms, r.p99Ms, r.ratio());
        std::printf(r.games > 1 ? "  over %d games\n" : "\n", r.games);
    }
    auto med = [&](double (*field)(const Run&)) {
        std::vector<double> values;
        for (const Run& r : results) values.push_back(field(r));
        return bench::median(values);
    };
    const double ticksPerSecond = med([](const Run& r) { return r.ticksPerSecond(); });
    const double ratio = med([](const Run& r) { return r.ratio(); });
    const double p99 = med([](const Run& r) { return r.p99Ms; });
    std::printf("  median of %zu: %6.2f ticks/s (intended %6.2f)  mean %7.3f ms  p50 %7.3f ms  p99 %7.3f ms  "
                "achieved/intended %.4f\n",
                results.size(), ticksPerSecond, 1000.0 / intervalMs,
                med([](const Run& r) { return r.meanMs; }), med([](const Run& r) { return r.p50Ms; }), p99,
                ratio);
    if (summary) {
        std::printf(
            "  %s: %.2f ticks/s, achieved/intended %.4f, p99 interval %.2f ms (goal >= 49.75 ticks/s, "
            "p99 <= 21 ms)\n",
            summary, ticksPerSecond, ratio, p99);
        bench::summarise("%s: %.2f ticks/s (floor: %.2f ticks/s intended; ratio %.4f, p99 interval %.2f ms; "
                         "goal: >= 49.75 ticks/s and p99 <= 21 ms)",
                         summary, ticksPerSecond, 1000.0 / intervalMs, ratio, p99);
    }
    std::printf("\n");
    std::fflush(stdout);
}

std::vector<Run> repeat(int runs, const std::function<Run()>& measure) {
    std::vector<Run> results;
    for (int n = 0; n < runs; ++n) results.push_back(measure());
    return results;
}

} // namespace

int main(int argc, char** argv) {
    const std::string desktop = argc > 4 ? argv[4] : "";
    if (desktop.empty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::installFonts();
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    const double secondsInPlay = argc > 3 ? std::atof(argv[3]) : 30;

    if (desktop.empty())
        std::printf("Timer1 pace on the offscreen platform, %g s per run, %d runs\n\n", seconds, runs);
    else
        std::printf("Timer1 pace on %s (Qt's %s platform), %d runs\n\n", desktop.c_str(),
                    qPrintable(QGuiApplication::platformName()), runs);
    char inPlay[160];
    std::snprintf(
        inPlay, sizeof inPlay,
        "Timer1 at 20 ms in play (a click on Hard, then 80 settled pieces), %g s per run, a new game "
        "wherever one ended:",
        secondsInPlay);
    const std::string summary = "Timer1 at 20 ms in play" + (desktop.empty() ? "" : " on " + desktop);
    report(inPlay, 20, timer1At20InPlay(secondsInPlay, runs), summary.c_str());
    if (!desktop.empty()) return 0;
    report("A PreciseTimer at 20 ms, like Timer1, beside the live window playing at Hard:", 20,
           repeat(runs, [&] { return referenceTimer(20, seconds); }));
    report("Timer1 after a click on Hard (100 ms, one less per settled piece), held against its interval:",
           100, repeat(runs, [&] { return timer1AtHard(seconds); }));
    report("A PreciseTimer at 100 ms, like Timer1, beside the live window playing at Hard:", 100,
           repeat(runs, [&] { return referenceTimer(100, seconds); }));
    return 0;
}
