// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "dropla.h"
#include "toolkit.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace game::testing {

// A toolkit that records what the rules asked of it.
class FakeToolkit : public Toolkit {
public:
    struct Cells {
        std::array<Colour, BoardCells> fill{};
        std::array<Colour, BoardCells> border{};
        std::array<bool, BoardCells> solid{};
    };

    // One fill-colour change of a board cell.
    struct Paint {
        int cell;
        Colour colour;
    };

    Dropla* game = nullptr; // receives optSpeed_Click
    Cells board;
    Cells preview; // only the first 12 are used
    std::string scoreCaption = "0";
    std::vector<std::string> captions; // every caption set, in order
    std::vector<std::string> messages; // every message box shown, in order
    std::vector<int> boardPaints;      // every Shape1 index painted, in order
    std::vector<Paint> paints;         // the same paints with their colours
    // Captions, focus requests, message boxes and unloading, in the order asked:
    // "caption 160", "focus Picture1", "focus form", "message Pause", "unload".
    std::vector<std::string> calls;
    int selectedSpeedButton = -1;
    int timerInterval = 300;
    int picture1Focus = 0;
    int formFocus = 0;
    bool unloaded = false;
    double seed = -1;
    std::deque<double> fractions; // served by rnd(); 0.0 once they run out

    void setFillColor(Grid grid, int index, Colour colour) override {
        cells(grid).fill.at(index) = colour;
        if (grid != Grid::Board) return;
        boardPaints.push_back(index);
        paints.push_back({index, colour});
    }
    Colour fillColor(Grid grid, int index) const override {
        return const_cast<FakeToolkit*>(this)->cells(grid).fill.at(index);
    }
    void setBorderColor(Grid grid, int index, Colour colour) override {
        cells(grid).border.at(index) = colour;
    }
    void setFillStyleSolid(Grid grid, int index) override { cells(grid).solid.at(index) = true; }
    void setScoreCaption(const std::string& text) override {
        scoreCaption = text;
        captions.push_back(text);
        calls.push_back("caption " + text);
    }
    void selectSpeedButton(std::int16_t index) override {
        if (index < 0 || index > 3) return;
        selectedSpeedButton = index;
        if (game) game->optSpeed_Click(index);
    }
    void setTimerInterval(int milliseconds) override { timerInterval = milliseconds; }
    void focusPicture1() override {
        ++picture1Focus;
        calls.push_back("focus Picture1");
    }
    void focusForm() override {
        ++formFocus;
        calls.push_back("focus form");
    }
    void messageBox(const std::string& prompt) override {
        messages.push_back(prompt);
        calls.push_back("message " + prompt);
    }
    void unloadForm() override {
        unloaded = true;
        calls.push_back("unload");
    }
    void randomize(double secondsSinceMidnight) override { seed = secondsSinceMidnight; }
    double rnd() override {
        if (fractions.empty()) return 0.0;
        const double r = fractions.front();
        fractions.pop_front();
        return r;
    }

    // The fraction that makes NewPiece draw the given type 1..7.
    static double fractionFor(int type) { return (type - 1 + 0.5) / 7.0; }

private:
    Cells& cells(Grid grid) { return grid == Grid::Board ? board : preview; }
};

} // namespace game::testing
