// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Start-up to first paint and peak resident memory of the game's window
// (first_paint) against the floors of floor_window: a bare Qt window of the
// same size, one showing a label, and one drawing a line in each of the game's
// font faces (the floor of a window with the game's text), each run as a fresh
// process. The figures against the text floor also go to the summary of
// `make bench`.
// Usage: startup_bench [runs, default 7]; the platform is the caller's
// (QT_QPA_PLATFORM=offscreen, or a display such as xvfb-run gives).

#include "process.h"
#include "stats.h"
#include "summary.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The goals against the text floor.
constexpr double StartupGoal = 1.10; // times the floor's start-up
constexpr double PeakGoalMiB = 1.0;  // over the floor's peak resident memory

struct Sample {
    double startupMs = 0;
    double peakMiB = 0;     // ru_maxrss of the child, as the kernel counted it
    double selfPeakMiB = 0; // VmHWM as the child read it at its first paint
};

// A program built beside this one.
std::string sibling(const std::string& name) {
    std::vector<char> buffer(4096);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) return name;
    std::string self(buffer.data(), static_cast<std::size_t>(length));
    return self.substr(0, self.rfind('/') + 1) + name;
}

// The game through first_paint, a floor through floor_window <mode>.
std::vector<std::string> commandFor(const std::string& mode) {
    if (mode == "dropla") return {sibling("first_paint")};
    return {sibling("floor_window"), mode};
}

bool measure(const std::string& mode, Sample& sample) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    const long long started = bench::monotonicNs();
    const pid_t child = bench::spawn(commandFor(mode), {}, pipeFds[1], pipeFds[0]);
    close(pipeFds[1]);
    if (child == 0) {
        close(pipeFds[0]);
        return false;
    }
    std::string output;
    char chunk[256];
    for (ssize_t n; (n = read(pipeFds[0], chunk, sizeof chunk)) > 0;)
        output.append(chunk, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;

    long long paintedAt = 0, selfPeakKiB = 0;
    if (std::sscanf(output.c_str(), "%lld %lld", &paintedAt, &selfPeakKiB) != 2) return false;
    sample.startupMs = static_cast<double>(paintedAt - started) / 1e6;
    sample.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024;
    sample.selfPeakMiB = static_cast<double>(selfPeakKiB) / 1024;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 7;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("Start-up to first paint and peak memory, %d runs each, platform %s\n", runs,
                platform && *platform ? platform : "from the display");

    constexpr int Modes = 4;
    std::vector<double> startup[Modes], peak[Modes], selfPeak[Modes];
    const char* modes[Modes] = {"dropla", "bare", "label", "text"};
    measure("bare", *std::make_unique<Sample>()); // warms the page cache; not counted
    for (int run = 0; run < runs; ++run) {
        for (int m = 0; m < Modes; ++m) { // alternate, so that load on the machine falls on both alike
            Sample sample;
            if (!measure(modes[m], sample)) {
                std::fprintf(stderr, "the first paint of %s failed\n", modes[m]);
                return 1;
            }
            startup[m].push_back(sample.startupMs);
            peak[m].push_back(sample.peakMiB);
            selfPeak[m].push_back(sample.selfPeakMiB);
        }
    }
    for (int m = 0; m < Modes; ++m) {
        std::printf("  %-6s  start-up:", modes[m]);
        for (double ms : startup[m]) std::printf(" %6.1f", ms);
        std::printf(" ms   peak RSS:");
        for (double mib : peak[m]) std::printf(" %5.1f", mib);
        std::printf(" MiB\n");
    }
    const double startupGame = bench::median(startup[0]), startupBare = bench::median(startup[1]);
    const double peakGame = bench::median(peak[0]), peakBare = bench::median(peak[1]);
    std::printf("  median  dropla %6.1f ms, bare window %6.1f ms: ratio %.2f\n", startupGame, startupBare,
                startupGame / startupBare);
    std::printf("  median  peak RSS dropla %.1f MiB, bare window %.1f MiB: +%.1f MiB; "
                "VmHWM at first paint %.1f / %.1f MiB\n",
                peakGame, peakBare, peakGame - peakBare, bench::median(selfPeak[0]),
                bench::median(selfPeak[1]));
    const double startupLabel = bench::median(startup[2]), peakLabel = bench::median(peak[2]);
    std::printf("  context: a bare window with one label (font set-up included) %.1f ms, %.1f MiB: dropla is "
                "%.2f x its start-up and +%.1f MiB\n",
                startupLabel, peakLabel, startupGame / startupLabel, peakGame - peakLabel);
    const double startupText = bench::median(startup[3]), peakText = bench::median(peak[3]);
    const char* where = platform && *platform ? platform : "xcb";
    std::printf(
        "  text floor: a bare window with a line in each of the game's faces %.1f ms, %.1f MiB: dropla is "
        "%.2f x its start-up (goal <= %.2f) and %+.1f MiB (goal <= +%.1f)\n",
        startupText, peakText, startupGame / startupText, StartupGoal, peakGame - peakText, PeakGoalMiB);
    bench::summarise("start-up vs text floor: %.2f x on %s, %.1f ms (floor: %.1f ms; goal: <= %.2f x)",
                     startupGame / startupText, where, startupGame, startupText, StartupGoal);
    bench::summarise(
        "peak RSS vs text floor: %+.1f MiB on %s, %.1f MiB (floor: %.1f MiB; goal: <= +%.1f MiB)",
        peakGame - peakText, where, peakGame, peakText, PeakGoalMiB);
    return 0;
}
