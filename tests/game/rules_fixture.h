#pragma once

#include "dropla.h"
#include "fake_toolkit.h"
#include "pieces.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace game::testing {

// The colour a picture character stands for: '1'..'7' a piece type's colour,
// 'X' a settled block in the mirrored hook's grey, '.' white.
inline Colour colourOfMark(char mark) {
    if (mark >= '1' && mark <= '7') return Catalogue[mark - '0'].colour;
    if (mark == 'X') return Catalogue[4].colour;
    return White;
}

inline char markOfColour(Colour colour) {
    if (colour == White) return '.';
    for (int type = 1; type <= PieceTypes; ++type)
        if (Catalogue[type].colour == colour) return static_cast<char>('0' + type);
    return '?';
}

// Rules on a fake toolkit, loaded like the real window.
class RulesTest : public ::testing::Test {
protected:
    FakeToolkit tk;
    Dropla game{tk};

    RulesTest() { tk.game = &game; }

    // Form_Load with the first next piece drawn as the given type.
    void load(int firstNextType = 1) {
        tk.fractions.push_back(FakeToolkit::fractionFor(firstNextType));
        game.Form_Load();
    }

    // Rows of ten characters, top row first, ending with row 1 at the bottom.
    // Every mark other than '.' is a settled block in Board and shows its colour.
    void setBoard(std::initializer_list<std::string> rows) {
        int row = static_cast<int>(rows.size());
        for (const std::string& text : rows) {
            for (int column = 1; column <= 10; ++column) {
                const char mark = text.at(column - 1);
                game.Board.set(column, row, mark == '.' ? Empty : Block);
                tk.board.fill.at(coor(column, row)) = colourOfMark(mark);
            }
            --row;
        }
    }

    // The cell colours of rows top..1 as a picture, in the marks of setBoard.
    std::vector<std::string> cells(int top) const {
        std::vector<std::string> rows;
        for (int row = top; row >= 1; --row) {
            std::string text;
            for (int column = 1; column <= 10; ++column)
                text += markOfColour(tk.board.fill.at(coor(column, row)));
            rows.push_back(text);
        }
        return rows;
    }

    // Board of rows top..1 as a picture: 'X' a settled block, '.' empty.
    std::vector<std::string> board(int top) const {
        std::vector<std::string> rows;
        for (int row = top; row >= 1; --row) {
            std::string text;
            for (int column = 1; column <= 10; ++column) text += game.Board(column, row) == Block ? 'X' : '.';
            rows.push_back(text);
        }
        return rows;
    }

    // Makes a falling piece of the given type and state stand at PosX, PosY,
    // drawn in its colour, as if it had fallen there.
    void placePiece(int type, int state, int posX, int posY) {
        game.CurType = static_cast<std::int16_t>(type);
        game.CurColor = Catalogue[type].colour;
        game.Rot = static_cast<std::int16_t>(state);
        game.PosX = posX;
        game.PosY = posY;
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j) game.Piece.set(i, j, Empty);
        for (const Place place : Catalogue[type].rotations[state - 1]) {
            game.Piece.set(place.i, place.j, Block);
            const long long cell = coor(posX + place.i - 1, posY - place.j + 1);
            if (cell >= 0 && cell < 250) tk.board.fill.at(cell) = game.CurColor;
        }
    }
};

} // namespace game::testing
