// Plays many random games against the rules and stops at the first broken
// rule: dropla_soak [EVENTS] [FIRST_SEED]. Each seed plays up to a million
// events, so a failure replays with its seed and event count.

#include "random_play.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const long long events = argc > 1 ? std::stoll(argv[1]) : 10'000'000;
    const unsigned long long firstSeed = argc > 2 ? std::stoull(argv[2]) : 1;
    constexpr long long perSeed = 1'000'000;

    const auto start = std::chrono::steady_clock::now();
    robustness::PlayFigures total;
    for (unsigned long long seed = firstSeed; total.events < events; ++seed) {
        const long long n = std::min(perSeed, events - total.events);
        const robustness::PlayFigures f = robustness::playRandomly(seed, n);
        total.events += f.events;
        total.games += f.games;
        total.landings += f.landings;
        total.rowsRemoved += f.rowsRemoved;
        total.partedGames += f.partedGames;
        total.speedFloorGames += f.speedFloorGames;
        if (f.violation) {
            std::printf("%s\n", f.violation->c_str());
            std::printf("soak: %lld events, %lld games, 1 violation\n", total.events, total.games);
            return EXIT_FAILURE;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("seed %llu: %lld events, %lld games, %lld pieces, %lld rows (%.0f s so far)\n", seed,
                    f.events, f.games, f.landings, f.rowsRemoved, seconds);
        std::fflush(stdout);
    }
    std::printf("pieces settled %lld, rows removed %lld, games with a piece over its own colour %lld, "
                "games at the speed floor %lld\n",
                total.landings, total.rowsRemoved, total.partedGames, total.speedFloorGames);
    std::printf("soak: %lld events, %lld games, 0 violations\n", total.events, total.games);
    return EXIT_SUCCESS;
}
