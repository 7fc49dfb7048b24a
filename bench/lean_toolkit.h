// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "dropla.h"
#include "toolkit.h"

#include <array>

namespace bench {

// A toolkit that only keeps the cell colours, so that a benchmark of the rules
// measures the rules and not the bookkeeping of a test fake.
class LeanToolkit final : public game::Toolkit {
public:
    game::Dropla* rules = nullptr; // receives optSpeed_Click
    std::array<game::Colour, 250> board{};
    std::array<game::Colour, 12> preview{};
    double fraction = 0.5; // every rnd() draw: the same piece type each time

    void setFillColor(game::Grid grid, int index, game::Colour colour) override {
        (grid == game::Grid::Board ? board.data() : preview.data())[index] = colour;
    }
    game::Colour fillColor(game::Grid grid, int index) const override {
        return (grid == game::Grid::Board ? board.data() : preview.data())[index];
    }
    void setBorderColor(game::Grid, int, game::Colour) override {}
    void setFillStyleSolid(game::Grid, int) override {}
    void setScoreCaption(const std::string&) override {}
    void selectSpeedButton(std::int16_t index) override {
        if (rules && index >= 0 && index <= 3) rules->optSpeed_Click(index);
    }
    void setTimerInterval(int) override {}
    void focusPicture1() override {}
    void focusForm() override {}
    void messageBox(const std::string&) override {}
    void unloadForm() override {}
    void randomize(double) override {}
    double rnd() override { return fraction; }
};

} // namespace bench
