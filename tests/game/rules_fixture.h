// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "dropla.h"
#include "fake_toolkit.h"
#include "pieces.h"
#include "place_piece.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <ostream>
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

// A place in the well: column 1..10 from the left, row 1..25 from the bottom.
struct Cell {
    int column;
    int row;
    auto operator<=>(const Cell&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Cell& cell) {
    return out << "(col " << cell.column << ", row " << cell.row << ")";
}

inline Cell cellAt(int index) { return {index % 10 + 1, index / 10 + 1}; }

// The well places of a 4 x 4 picture ('X' = block, rows top first) whose
// pattern column 1 lies in column posX and pattern row 1 in row posY.
inline std::vector<Cell> placesOf(const std::vector<std::string>& picture, int posX, int posY) {
    std::vector<Cell> places;
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 4; ++i)
            if (picture.at(j - 1).at(i - 1) == 'X') places.push_back({posX + i - 1, posY - j + 1});
    std::sort(places.begin(), places.end());
    return places;
}

// A 4 x 4 shape matrix (Piece, NextPiece, RotBuf) as a picture, rows top first.
template <class Shape> std::vector<std::string> pattern(const Shape& shape) {
    std::vector<std::string> rows;
    for (int j = 1; j <= 4; ++j) {
        std::string text;
        for (int i = 1; i <= 4; ++i) text += shape(i, j) == Block ? 'X' : '.';
        rows.push_back(text);
    }
    return rows;
}

// The places in a and not in b; both sorted.
inline std::vector<Cell> without(const std::vector<Cell>& a, const std::vector<Cell>& b) {
    std::vector<Cell> rest;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(rest));
    return rest;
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
        setRows(static_cast<int>(rows.size()), std::vector<std::string>(rows));
    }

    // As setBoard, for the rows from top downwards only.
    void setRows(int top, const std::vector<std::string>& rows) {
        int row = top;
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
    std::vector<std::string> cells(int top, int bottom = 1) const {
        std::vector<std::string> rows;
        for (int row = top; row >= bottom; --row) {
            std::string text;
            for (int column = 1; column <= 10; ++column)
                text += markOfColour(tk.board.fill.at(coor(column, row)));
            rows.push_back(text);
        }
        return rows;
    }

    // Board of rows top..1 as a picture: 'X' a settled block, '.' empty.
    std::vector<std::string> board(int top, int bottom = 1) const {
        std::vector<std::string> rows;
        for (int row = top; row >= bottom; --row) {
            std::string text;
            for (int column = 1; column <= 10; ++column) text += game.Board(column, row) == Block ? 'X' : '.';
            rows.push_back(text);
        }
        return rows;
    }

    // The well places of the falling piece's blocks, sorted.
    std::vector<Cell> pieceCells() const { return placesOf(pattern(game.Piece), game.PosX, game.PosY); }

    // The preview cells as three rows of four: '.' light grey, '1'..'7' a type's colour.
    std::vector<std::string> preview() const {
        std::vector<std::string> rows;
        for (int row = 0; row < 3; ++row) {
            std::string text;
            for (int column = 0; column < 4; ++column) {
                const Colour colour = tk.preview.fill.at(4 * row + column);
                text += colour == LightGrey ? '.' : markOfColour(colour);
            }
            rows.push_back(text);
        }
        return rows;
    }

    // The board cells painted in the given colour since the last forgetCalls, sorted.
    std::vector<Cell> paintedIn(Colour colour) const {
        std::vector<Cell> places;
        for (const auto& paint : tk.paints)
            if (paint.colour == colour) places.push_back(cellAt(paint.cell));
        std::sort(places.begin(), places.end());
        places.erase(std::unique(places.begin(), places.end()), places.end());
        return places;
    }

    // What a handler that does nothing must leave as it was: the lasting
    // fields (not the scratch Flag, NewRot, RotBuf and cursors) and the cells.
    struct Snapshot {
        std::int32_t Score;
        std::int16_t CurType, NextType, Rot, Speed;
        Colour CurColor, NextColor;
        std::int32_t PosX, PosY;
        std::vector<std::string> piece, nextPiece, wellBoard;
        FakeToolkit::Cells boardCells, previewCells;
        int timerInterval;
    };

    Snapshot snapshot() const {
        return {game.Score, game.CurType,        game.NextType,           game.Rot,
                game.Speed, game.CurColor,       game.NextColor,          game.PosX,
                game.PosY,  pattern(game.Piece), pattern(game.NextPiece), board(25),
                tk.board,   tk.preview,          tk.timerInterval};
    }

    void expectUnchanged(const Snapshot& before) const {
        const Snapshot now = snapshot();
        EXPECT_EQ(now.Score, before.Score);
        EXPECT_EQ(now.CurType, before.CurType);
        EXPECT_EQ(now.NextType, before.NextType);
        EXPECT_EQ(now.Rot, before.Rot);
        EXPECT_EQ(now.Speed, before.Speed);
        EXPECT_EQ(now.CurColor, before.CurColor);
        EXPECT_EQ(now.NextColor, before.NextColor);
        EXPECT_EQ(now.PosX, before.PosX);
        EXPECT_EQ(now.PosY, before.PosY);
        EXPECT_EQ(now.piece, before.piece);
        EXPECT_EQ(now.nextPiece, before.nextPiece);
        EXPECT_EQ(now.wellBoard, before.wellBoard);
        EXPECT_EQ(now.boardCells.fill, before.boardCells.fill);
        EXPECT_EQ(now.previewCells.fill, before.previewCells.fill);
        EXPECT_EQ(now.timerInterval, before.timerInterval);
        EXPECT_TRUE(tk.boardPaints.empty()) << tk.boardPaints.size() << " board cells painted";
    }

    // Starts a clean record of what the rules ask of the toolkit.
    void forgetCalls() {
        tk.paints.clear();
        tk.boardPaints.clear();
        tk.calls.clear();
        tk.captions.clear();
        tk.messages.clear();
    }

    void tick(int times = 1) {
        for (int n = 0; n < times; ++n) game.Timer1_Timer();
    }

    void press(std::int16_t key, std::int16_t shift = 0) { game.Form_KeyDown(key, shift); }

    // Makes a falling piece of the given type and state stand at PosX, PosY,
    // drawn in its colour, as if it had fallen there.
    // The cells are set directly: the record of the toolkit's calls stays as it was.
    void placePiece(int type, int state, int posX, int posY) {
        ::game::testing::placePiece(game, type, state, posX, posY,
                                    [this](int cell, Colour colour) { tk.board.fill.at(cell) = colour; });
    }
};

} // namespace game::testing
