// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "random_play.h"

#include <gtest/gtest.h>

#include <iostream>

namespace robustness {
namespace {

// Long random play on the recording toolkit, every event checked. Each seed
// plays its own games; together they must reach the rare situations too.
TEST(RandomPlay, KeepsEveryRuleOverManyGames) {
    constexpr long long eventsPerSeed = 60'000;
    PlayFigures total;
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        const PlayFigures figures = playRandomly(seed, eventsPerSeed);
        ASSERT_FALSE(figures.violation) << *figures.violation;
        EXPECT_EQ(figures.events, eventsPerSeed);
        total.games += figures.games;
        total.landings += figures.landings;
        total.rowsRemoved += figures.rowsRemoved;
        total.partedGames += figures.partedGames;
        total.speedFloorGames += figures.speedFloorGames;
    }
    // Play that never ends a game, removes a row or reaches the speed floor
    // would leave those paths unchecked.
    EXPECT_GT(total.games, 100);
    EXPECT_GT(total.rowsRemoved, 100);
    EXPECT_GT(total.partedGames, 0);
    EXPECT_GT(total.speedFloorGames, 0);
    std::cout << total.games << " games, " << total.landings << " pieces settled, " << total.rowsRemoved
              << " rows removed, " << total.partedGames << " games with a piece drawn over its own colour, "
              << total.speedFloorGames << " at the speed floor\n";
}

TEST(RandomPlay, ReplaysTheSamePlayFromTheSameSeed) {
    const PlayFigures first = playRandomly(42, 20'000);
    const PlayFigures second = playRandomly(42, 20'000);
    ASSERT_FALSE(first.violation) << *first.violation;
    EXPECT_EQ(first.games, second.games);
    EXPECT_EQ(first.landings, second.landings);
    EXPECT_EQ(first.rowsRemoved, second.rowsRemoved);
    EXPECT_EQ(first.nextTypes, second.nextTypes);
    // Hundreds of pieces drawn: two seeds cannot give the same run by chance.
    ASSERT_GT(first.nextTypes.size(), 100u);
    EXPECT_NE(first.nextTypes, playRandomly(43, 20'000).nextTypes);
}

} // namespace
} // namespace robustness
