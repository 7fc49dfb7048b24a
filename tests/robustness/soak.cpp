// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Plays many random games against the rules and stops at the first broken
// rule: dropla_soak [EVENTS] [FIRST_SEED]. Each seed plays up to a million
// events on its own, so a failure replays alone with its seed and event
// count; the seeds are shared out among one worker per core.

#include "random_play.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    const long long events = argc > 1 ? std::stoll(argv[1]) : 10'000'000;
    const unsigned long long firstSeed = argc > 2 ? std::stoull(argv[2]) : 1;
    constexpr long long perSeed = 1'000'000;
    const long long seeds = (events + perSeed - 1) / perSeed;

    const auto start = std::chrono::steady_clock::now();
    std::atomic<long long> nextSeed{0};
    std::atomic<bool> failed{false};
    std::mutex lock;
    robustness::PlayFigures total;
    std::string firstViolation;

    auto worker = [&] {
        for (long long n = nextSeed++; n < seeds && !failed; n = nextSeed++) {
            const unsigned long long seed = firstSeed + static_cast<unsigned long long>(n);
            const robustness::PlayFigures f =
                robustness::playRandomly(seed, std::min(perSeed, events - n * perSeed));
            const std::lock_guard<std::mutex> guard(lock);
            total.events += f.events;
            total.games += f.games;
            total.landings += f.landings;
            total.rowsRemoved += f.rowsRemoved;
            total.partedGames += f.partedGames;
            total.speedFloorGames += f.speedFloorGames;
            if (f.violation && !failed.exchange(true)) firstViolation = *f.violation;
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("seed %llu: %lld events, %lld games, %lld pieces, %lld rows (%.0f s)\n", seed,
                        f.events, f.games, f.landings, f.rowsRemoved, seconds);
            std::fflush(stdout);
        }
    };
    std::vector<std::thread> workers;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned n = 0; n < std::min<unsigned long long>(cores, seeds); ++n) workers.emplace_back(worker);
    for (std::thread& t : workers) t.join();

    std::printf("pieces settled %lld, rows removed %lld, games with a piece over its own colour %lld, "
                "games at the speed floor %lld\n",
                total.landings, total.rowsRemoved, total.partedGames, total.speedFloorGames);
    if (failed) {
        std::printf("%s\n", firstViolation.c_str());
        std::printf("soak: %lld events, %lld games, 1 violation\n", total.events, total.games);
        return EXIT_FAILURE;
    }
    std::printf("soak: %lld events, %lld games, 0 violations\n", total.events, total.games);
    return EXIT_SUCCESS;
}
