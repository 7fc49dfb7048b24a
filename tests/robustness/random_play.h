// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace robustness {

struct PlayFigures {
    long long events = 0;
    long long games = 0; // games that reached their final-score box
    long long landings = 0;
    long long rowsRemoved = 0;
    long long partedGames = 0;            // games where a new piece was drawn over its own colour
    long long speedFloorGames = 0;        // games whose Speed reached its floor
    std::vector<std::int16_t> nextTypes;  // every next piece drawn, in order
    std::optional<std::string> violation; // the first, with what it takes to replay it
};

// Plays game::Dropla on a recording toolkit: `events` random ticks, keys and
// speed clicks drawn from `seed`, a new game after each one ends, every event
// checked by a GameWatch. The same seed and count replay the same play.
PlayFigures playRandomly(std::uint64_t seed, long long events);

} // namespace robustness
