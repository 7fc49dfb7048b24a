// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "colours.h"
#include "state.h"
#include "toolkit.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace robustness {

// What the window shows of the game: the cells' fill colours and Timer1's interval.
struct Shown {
    std::array<game::Colour, game::BoardCells> board{};
    std::array<game::Colour, 12> preview{};
    int timerInterval = 0;
};

// One thing that reaches the rules from outside.
struct Event {
    enum Kind { Tick, Key, SpeedClick } kind;
    int value = 0; // the key code, or the speed button's index
};

// Follows one game from Form_Load on. After every event it predicts the state
// and the cells from those before the event and names the first difference,
// then checks the rules that must hold at any moment, so that a prediction
// sharing a mistake with the rules still cannot hide a broken board.
class GameWatch {
public:
    std::optional<std::string> loaded(const game::State& state, const Shown& shown);
    // The events reached the rules in this order since the last call; ended
    // tells whether the game has closed its window.
    std::optional<std::string> after(const std::vector<Event>& events, const game::State& state,
                                     const Shown& shown, bool ended);

    long long landings() const { return landings_; }
    long long rowsRemoved() const { return rows_; }
    // Counted from the landings and removals seen, never read from Score.
    long long expectedScore() const { return -10 + 10 * landings_ + 150 * rows_; }
    // A new piece was drawn over a settled block of its own colour: from then
    // on a white cell may hide a settled block.
    bool parted() const { return parted_; }

private:
    struct Model {
        game::State state;
        Shown shown;
        bool ended = false;
    };
    std::optional<std::string> apply(const Event& event, Model& model, const game::State& actual);
    std::optional<std::string> alwaysTrue(const game::State& state, const Shown& shown, bool ended) const;

    game::State state_;
    Shown shown_;
    int interval_ = 0; // Speed when the piece in flight arrived
    long long landings_ = 0;
    long long rows_ = 0;
    bool parted_ = false;
    bool ended_ = false;
};

} // namespace robustness
