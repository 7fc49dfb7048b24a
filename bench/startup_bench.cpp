// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Start-up to first paint and peak resident memory of the game's window
// against a bare Qt window of the same size, one showing a label, and one
// drawing a line in each of the game's font faces (the floor of a window with
// the game's text), each run as a fresh process. The figures against the text
// floor also go to the summary of `make bench`.
// Usage: startup_bench [runs, default 7]; the platform is the caller's
// (QT_QPA_PLATFORM=offscreen, or a display such as xvfb-run gives).

#include "median.h"
#include "summary.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

struct Sample {
    double startupMs = 0;
    double peakMiB = 0;     // ru_maxrss of the child, as the kernel counted it
    double selfPeakMiB = 0; // VmHWM as the child read it at its first paint
};

std::string harnessPath() {
    std::vector<char> buffer(4096);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) return "first_paint";
    std::string self(buffer.data(), static_cast<std::size_t>(length));
    return self.substr(0, self.rfind('/') + 1) + "first_paint";
}

bool measure(const std::string& harness, const char* mode, Sample& sample) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::string modeArg = mode;
    char* args[] = {const_cast<char*>(harness.c_str()), modeArg.data(), nullptr};

    pid_t child = 0;
    const long long started = monotonicNs();
    const int spawned = posix_spawn(&child, harness.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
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
    const std::string harness = harnessPath();
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("Start-up to first paint and peak memory, %d runs each, platform %s\n", runs,
                platform && *platform ? platform : "from the display");

    constexpr int Modes = 4;
    std::vector<double> startup[Modes], peak[Modes], selfPeak[Modes];
    const char* modes[Modes] = {"dropla", "bare", "label", "text"};
    measure(harness, "bare", *std::make_unique<Sample>()); // warms the page cache; not counted
    for (int run = 0; run < runs; ++run) {
        for (int m = 0; m < Modes; ++m) { // alternate, so that load on the machine falls on both alike
            Sample sample;
            if (!measure(harness, modes[m], sample)) {
                std::fprintf(stderr, "first_paint %s failed\n", modes[m]);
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
    std::printf("  median  dropla %6.1f ms, bare window %6.1f ms: ratio %.2f (target <= 1.25)\n", startupGame,
                startupBare, startupGame / startupBare);
    std::printf("  median  peak RSS dropla %.1f MiB, bare window %.1f MiB: +%.1f MiB (target <= +3.0); "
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
        "%.2f x its start-up (goal <= 1.15) and %+.1f MiB (goal <= +1.0)\n",
        startupText, peakText, startupGame / startupText, peakGame - peakText);
    bench::summarise("start-up vs text floor: %.2f x on %s, %.1f ms (floor: %.1f ms; goal: <= 1.15 x)",
                     startupGame / startupText, where, startupGame, startupText);
    bench::summarise("peak RSS vs text floor: %+.1f MiB on %s, %.1f MiB (floor: %.1f MiB; goal: <= +1.0 MiB)",
                     peakGame - peakText, where, peakGame, peakText);
    return 0;
}
