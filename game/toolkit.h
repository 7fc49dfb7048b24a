// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "colours.h"

#include <cstdint>
#include <string>

namespace game {

// The two arrays of cell shapes on the window.
enum class Grid {
    Board,   // Shape1, 250 cells
    Preview, // Shape3, 12 cells
};

constexpr int gridSize(Grid grid) { return grid == Grid::Board ? 250 : 12; }

// What the rules need from the window, its timer, the random source and the
// message box. The rules check every cell index before calling in here.
class Toolkit {
public:
    virtual ~Toolkit() = default;

    // A get returns exactly the colour last set.
    virtual void setFillColor(Grid grid, int index, Colour colour) = 0;
    virtual Colour fillColor(Grid grid, int index) const = 0;
    virtual void setBorderColor(Grid grid, int index, Colour colour) = 0;
    virtual void setFillStyleSolid(Grid grid, int index) = 0;

    virtual void setScoreCaption(const std::string& text) = 0;

    // Selects optSpeed(index), releases the others and raises optSpeed_Click
    // before returning. An index outside 0..3 does nothing.
    virtual void selectSpeedButton(std::int16_t index) = 0;

    virtual void setTimerInterval(int milliseconds) = 0;

    virtual void focusPicture1() = 0;
    virtual void focusForm() = 0;

    // A modal box with one OK button and the application title; returns when
    // dismissed. No tick and no key reaches the rules while it is open.
    virtual void messageBox(const std::string& prompt) = 0;

    // Closes the window, stops Timer1 and ends the program.
    virtual void unloadForm() = 0;

    virtual void randomize(double secondsSinceMidnight) = 0;
    // The next uniform fraction in [0, 1).
    virtual double rnd() = 0;
};

} // namespace game
