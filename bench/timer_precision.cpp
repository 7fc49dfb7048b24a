// How closely Timer1 keeps its pace on the offscreen platform: ticks per
// second, mean, p50 and p99 interval, and achieved / intended tick rate.
// Usage: timer_precision [seconds per run, default 10] [runs, default 3]

#include "fonts.h"
#include "form_dropla.h"
#include "median.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    int ticks = 0;
    double seconds = 0;  // the measured span, first tick to last
    double intended = 0; // sum of the intervals the timer was set to
    double meanMs = 0, p50Ms = 0, p99Ms = 0;
    double ticksPerSecond() const { return seconds > 0 ? (ticks - 1) / seconds : 0; }
    double ratio() const { return seconds > 0 ? intended / seconds : 0; }
};

// Records the timeouts of one timer, each with the interval it was set to.
class Recorder {
public:
    void tick(int intervalMs) {
        const auto now = Clock::now();
        if (last_) {
            const double ms = std::chrono::duration<double, std::milli>(now - *last_).count();
            intervals_.push_back(ms);
            intended_ += pendingMs_;
        }
        last_ = now;
        pendingMs_ = intervalMs; // the interval this tick arms
    }

    Run result() const {
        Run run;
        run.ticks = static_cast<int>(intervals_.size()) + (last_ ? 1 : 0);
        if (intervals_.empty()) return run;
        std::vector<double> sorted = intervals_;
        std::sort(sorted.begin(), sorted.end());
        for (double ms : sorted) run.seconds += ms / 1000;
        run.intended = intended_ / 1000;
        run.meanMs = run.seconds * 1000 / static_cast<double>(sorted.size());
        run.p50Ms = sorted[sorted.size() / 2];
        run.p99Ms = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
        return run;
    }

private:
    std::optional<Clock::time_point> last_;
    std::vector<double> intervals_;
    double intended_ = 0;
    int pendingMs_ = 0;
};

// The shown window in play. A player of sorts moves each new piece to another
// column, so that the well fills evenly and the game lasts the run; should it
// end anyway, its box is closed and the run ends there.
class LiveWindow {
public:
    ui::FormDropla form;

    LiveWindow() {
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

private:
    // The keys come as events of their own after the tick, as a player's do,
    // so that they never delay what the tick does.
    void steer() {
        if (form.rules().CurType == 0 || form.rules().PosY != 25) return; // not a new piece
        static constexpr std::array<int, 10> Shifts{-3, 3, -1, 1, 5, -2, 2, 0, 4, -4};
        const int shift = Shifts[static_cast<std::size_t>(pieces_++) % Shifts.size()];
        QTimer::singleShot(0, &form, [this, shift] {
            for (int n = 0; n < std::abs(shift); ++n)
                QTest::keyClick(form.windowHandle(), shift < 0 ? Qt::Key_Left : Qt::Key_Right);
        });
    }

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
// playing at Hard.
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

// Timer1 held at the fastest pace, 20 ms: the window is given that interval
// through the same service the rules use, and given it again whenever a new
// piece has re-armed Timer1 with the slower Speed.
Run timer1At20(double seconds) {
    LiveWindow window;
    window.form.setTimerInterval(20);
    Recorder recorder;
    const QTimer& timer1 = window.form.timer1();
    QObject::connect(&timer1, &QTimer::timeout, &window.form, [&] {
        if (timer1.interval() != 20) window.form.setTimerInterval(20);
        recorder.tick(20);
    });
    play(window, seconds);
    if (window.ended()) std::printf("    (the game ended before the run did)\n");
    return recorder.result();
}

void report(const char* title, int intervalMs, const std::function<Run()>& measure, int runs) {
    std::printf("%s\n", title);
    std::vector<Run> results;
    for (int n = 0; n < runs; ++n) {
        results.push_back(measure());
        const Run& r = results.back();
        std::printf(
            "  run %d: %5d ticks in %6.2f s  %6.2f ticks/s  mean %7.3f ms  p50 %7.3f ms  p99 %7.3f ms  "
            "achieved/intended %.4f\n",
            n + 1, r.ticks, r.seconds, r.ticksPerSecond(), r.meanMs, r.p50Ms, r.p99Ms, r.ratio());
        std::fflush(stdout);
    }
    auto med = [&](double (*field)(const Run&)) {
        std::vector<double> values;
        for (const Run& r : results) values.push_back(field(r));
        return bench::median(values);
    };
    std::printf("  median of %d: %6.2f ticks/s (intended %6.2f)  mean %7.3f ms  p50 %7.3f ms  p99 %7.3f ms  "
                "achieved/intended %.4f\n\n",
                runs, med([](const Run& r) { return r.ticksPerSecond(); }), 1000.0 / intervalMs,
                med([](const Run& r) { return r.meanMs; }), med([](const Run& r) { return r.p50Ms; }),
                med([](const Run& r) { return r.p99Ms; }), med([](const Run& r) { return r.ratio(); }));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::installFonts();
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;

    std::printf("Timer1 pace on the offscreen platform, %g s per run, %d runs\n\n", seconds, runs);
    report(
        "Timer1 held at 20 ms (the fastest pace) in the live window:", 20,
        [&] { return timer1At20(seconds); }, runs);
    report(
        "A PreciseTimer at 20 ms, like Timer1, beside the live window playing at Hard:", 20,
        [&] { return referenceTimer(20, seconds); }, runs);
    report(
        "Timer1 after a click on Hard (100 ms, one less per settled piece), held against its interval:", 100,
        [&] { return timer1AtHard(seconds); }, runs);
    report(
        "A PreciseTimer at 100 ms, like Timer1, beside the live window playing at Hard:", 100,
        [&] { return referenceTimer(100, seconds); }, runs);
    return 0;
}
