// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "state.h"
#include "toolkit.h"

#include <cstdint>
#include <optional>

namespace game {

// Virtual-key codes of the game's keys.
enum KeyCode : std::int16_t {
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyP = 80,
};

// The rules of the window formDropla: its state record and its event handlers.
class Dropla : public State {
public:
    explicit Dropla(Toolkit& toolkit) : tk_(toolkit) {}

    void Form_Load();
    void optSpeed_Click(std::int16_t Index);
    void Timer1_Timer();
    void Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift);

    // Procedures the handlers call; public so that tests can drive each alone.
    void NewPiece();
    void CheckLines();
    void RotatePiece();
    void GameOver();

private:
    void landingTest();
    void moveSideways(int d);
    void drop();

    // Runs body for the 16 places of a shape matrix, column by column, each
    // column from the top row down, on the shared cursors i and j.
    template <class Body> void eachPlace(Body body) {
        for (i = 1; i <= 4; ++i)
            for (j = 1; j <= 4; ++j) body();
    }

    // Cell operations: an index outside the grid fails the statement.
    // Inline: the row shift of CheckLines makes hundreds of these calls.
    void paint(long long index, Colour colour) {
        if (index < 0 || index >= gridSize(Grid::Board)) return;
        tk_.setFillColor(Grid::Board, static_cast<int>(index), colour);
    }
    std::optional<Colour> colourOf(long long index) const {
        if (index < 0 || index >= gridSize(Grid::Board)) return std::nullopt;
        return tk_.fillColor(Grid::Board, static_cast<int>(index));
    }
    // Board column and row of the falling piece's place (i, j).
    long long column() const { return static_cast<long long>(PosX) + i - 1; }
    long long row() const { return static_cast<long long>(PosY) - j + 1; }

    Toolkit& tk_;
};

} // namespace game
