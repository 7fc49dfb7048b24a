// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "game_watch.h"

#include "dropla.h"
#include "pieces.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace robustness {

using namespace game;

namespace {

// A block's place inside the 4×4 piece matrix: i is the matrix column, j the matrix row counted
// from the top.
struct Spot {
    int i, j;
};

// The blocks of a pattern in the rules' visiting order: column by column, each from the top.
std::vector<Spot> blocksOf(const PieceMatrix& piece) {
    std::vector<Spot> blocks;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            if (piece(i, j) == Block) blocks.push_back({i, j});
    return blocks;
}

// Matrix column i falls in well column PosX + i − 1 and matrix row j in well row PosY − j + 1,
// with well rows counted up from the floor: with PosX 4 and PosY 26, block (2, 1) sits at column
// 5, row 26, one above the top row, 25.
long long columnOf(const State& s, Spot b) { return static_cast<long long>(s.PosX) + b.i - 1; }
long long rowOf(const State& s, Spot b) { return static_cast<long long>(s.PosY) - b.j + 1; }
// Cells run ten to a row from the bottom left: column 9, row 2 is cell 18, which where(cell % 10 +
// 1, cell / 10 + 1) in compare reads back.
long long cellOf(const State& s, Spot b) { return coor(columnOf(s, b), rowOf(s, b)); }
// Only the cell number is tested, so a block in row 26 or higher counts as off the board.
bool onBoard(long long cell) { return cell >= 0 && cell < game::BoardCells; }

// Sets Block at each of the pattern's places and leaves every other matrix cell at its default.
PieceMatrix matrixOf(const Pattern& pattern) {
    PieceMatrix piece;
    for (const Place place : pattern) piece.set(place.i, place.j, Block);
    return piece;
}

// The pattern a falling piece of this type must have in this rotation state.
std::optional<Pattern> patternOf(int type, int rot) {
    // An unknown type yields no pattern, which the callers report; state 1 is the spawn pattern
    // and states 2 and up come from the rotation table.
    if (!isPieceType(static_cast<std::int16_t>(type))) return std::nullopt;
    if (rot == 1) return spawnPattern(static_cast<std::int16_t>(type));
    return rotationPattern(static_cast<std::int16_t>(type), static_cast<std::int16_t>(rot));
}

// Scans types 1..PieceTypes, so any colour that no catalogue type uses fails.
bool isPieceColour(Colour colour) {
    for (int type = 1; type <= PieceTypes; ++type)
        if (Catalogue[type].colour == colour) return true;
    return false;
}

// Any block standing on the floor or on a settled block; a look-up that
// fails counts as contact, as the landing test's failed test does.
bool rests(const State& s) {
    for (const Spot b : blocksOf(s.Piece)) {
        const long long c = columnOf(s, b);
        const long long r = rowOf(s, b);
        // Row 1 rests on the floor; otherwise the cell below is looked up only for columns 1..10
        // and rows from 1 up.
        if (r == 1) return true;
        if (r - 1 >= 1 && c >= 1 && c <= 10 && s.Board(c, r - 1) != Empty) return true;
    }
    return false;
}

void paint(Shown& shown, long long cell, Colour colour) {
    // Cells off the board, such as those of a piece still partly in row 26, are skipped.
    if (onBoard(cell)) shown.board[static_cast<std::size_t>(cell)] = colour;
}

// The net effect of a move, turn or drop on the cells: the piece leaves the
// cells of `from` and shows in those of `to`.
void redraw(Shown& shown, const State& from, const State& to) {
    // White first, colour second: where the old and new cells overlap, the cell must end in the
    // piece's colour, and swapping the loops would leave white holes in the piece.
    for (const Spot b : blocksOf(from.Piece)) paint(shown, cellOf(from, b), White);
    for (const Spot b : blocksOf(to.Piece)) paint(shown, cellOf(to, b), to.CurColor);
}

std::string where(long long column, long long row) {
    return "column " + std::to_string(column) + " row " + std::to_string(row);
}

// Streams both values so every scalar field reports in one form; a bool prints as 0 or 1, as in
// "ended is 1, expected 0".
template <class T> std::optional<std::string> mismatch(const char* name, T actual, T expected) {
    if (actual == expected) return std::nullopt;
    std::ostringstream out;
    out << name << " is " << actual << ", expected " << expected;
    return out.str();
}

// Scans column by column, each from row R0 up, and reports only the first cell that differs; every
// look-up stays inside the template's own bounds.
template <int C0, int C1, int R0, int R1>
std::optional<std::string> mismatch(const char* name, const Matrix<C0, C1, R0, R1>& actual,
                                    const Matrix<C0, C1, R0, R1>& expected) {
    for (int c = C0; c <= C1; ++c)
        for (int r = R0; r <= R1; ++r)
            if (actual(c, r) != expected(c, r))
                return std::string(name) + "(" + std::to_string(c) + ", " + std::to_string(r) + ") is " +
                       std::to_string(*actual(c, r)) + ", expected " + std::to_string(*expected(c, r));
    return std::nullopt;
}

std::optional<std::string> compare(const State& a, const Shown& shown, bool ended, const State& e,
                                   const Shown& expectedShown, bool expectedEnd) {
    std::optional<std::string> d;
    // Each assignment runs only if those before it found nothing, so d holds the first mismatch in
    // this order; ended comes first, so a game that closed when it should not have is named by
    // that and not by the board it left.
    if ((d = mismatch("ended", ended, expectedEnd)) || (d = mismatch("CurType", a.CurType, e.CurType)) ||
        (d = mismatch("CurColor", a.CurColor, e.CurColor)) ||
        (d = mismatch("NextType", a.NextType, e.NextType)) ||
        (d = mismatch("NextColor", a.NextColor, e.NextColor)) || (d = mismatch("PosX", a.PosX, e.PosX)) ||
        (d = mismatch("PosY", a.PosY, e.PosY)) || (d = mismatch("Rot", a.Rot, e.Rot)) ||
        (d = mismatch("Speed", a.Speed, e.Speed)) || (d = mismatch("Score", a.Score, e.Score)) ||
        (d = mismatch("Board", a.Board, e.Board)) || (d = mismatch("Piece", a.Piece, e.Piece)) ||
        (d = mismatch("NextPiece", a.NextPiece, e.NextPiece)) ||
        (d = mismatch("timer interval", shown.timerInterval, expectedShown.timerInterval)))
        return d;
    // Cells are compared only once every field matched, so a wrong field is reported rather than
    // the cells it led to.
    for (int cell = 0; cell < game::BoardCells; ++cell)
        if (shown.board[cell] != expectedShown.board[cell])
            return "board cell " + std::to_string(cell) + " (" + where(cell % 10 + 1, cell / 10 + 1) +
                   ") shows " + std::to_string(shown.board[cell]) + ", expected " +
                   std::to_string(expectedShown.board[cell]);
    for (int cell = 0; cell < 12; ++cell)
        if (shown.preview[cell] != expectedShown.preview[cell])
            return "preview cell " + std::to_string(cell) + " shows " + std::to_string(shown.preview[cell]) +
                   ", expected " + std::to_string(expectedShown.preview[cell]);
    return std::nullopt;
}

// Rows 25..1 of Board and of the cells side by side, with the falling piece:
// '#' settled, '.' empty; a cell shows its piece type's digit, '-' for white,
// '*' where the falling piece is.
std::string picture(const State& s, const Shown& shown) {
    // Only a falling piece is marked; with CurType 0 the Piece matrix may still hold a dropped
    // piece whose blocks Board already shows.
    std::vector<bool> falling(game::BoardCells, false);
    if (s.CurType != 0)
        for (const Spot b : blocksOf(s.Piece))
            if (onBoard(cellOf(s, b))) falling[cellOf(s, b)] = true;
    std::string text = "  Board       cells    (CurType " + std::to_string(s.CurType) + ", Rot " +
                       std::to_string(s.Rot) + ", PosX " + std::to_string(s.PosX) + ", PosY " +
                       std::to_string(s.PosY) + ")\n";
    for (int r = 25; r >= 1; --r) {
        text += "  ";
        for (int c = 1; c <= 10; ++c) text += s.Board(c, r) == Block ? '#' : '.';
        text += "  ";
        for (int c = 1; c <= 10; ++c) {
            const Colour colour = shown.board[coor(c, r)];
            // '?' marks a colour that no piece type has; if two types shared a colour, the higher
            // type's digit would win.
            char mark = colour == White ? '-' : '?';
            for (int type = 1; type <= PieceTypes; ++type)
                if (Catalogue[type].colour == colour) mark = static_cast<char>('0' + type);
            text += falling[coor(c, r)] ? '*' : mark;
        }
        text += "\n";
    }
    return text;
}

} // namespace

// Assigning a fresh GameWatch clears the counters and the parted and ended flags; the model is
// what Form_Load must leave: Score −10, which the first piece's arrival, counted as a landing,
// brings to 0; the piece at PosX 4, PosY 26, Rot 1; a white well and a light-grey preview.
std::optional<std::string> GameWatch::loaded(const State& state, const Shown& shown) {
    *this = GameWatch{};
    Model m;
    m.state.Score = -10;
    m.state.Speed = SpeedTable[1];
    m.state.PosX = 4;
    m.state.PosY = 26;
    m.state.Rot = 1;
    m.shown.timerInterval = SpeedTable[1];
    m.shown.board.fill(White);
    m.shown.preview.fill(LightGrey);
    // The first next type is a random draw, so it is taken from the game and only checked to be a
    // real type before its colour and pattern are derived.
    if (!isPieceType(state.NextType)) return "the first next type is " + std::to_string(state.NextType);
    m.state.NextType = state.NextType;
    m.state.NextColor = Catalogue[state.NextType].colour;
    for (const Place place : Catalogue[state.NextType].rotations[0]) {
        m.state.NextPiece.set(place.i, place.j, Block);
        // The preview is four cells wide: place (2, 3) fills cell 4 × (3 − 1) + 2 − 1 = 9.
        m.shown.preview[4 * (place.j - 1) + place.i - 1] = m.state.NextColor;
    }
    if (auto d = compare(state, shown, false, m.state, m.shown, false)) return "after Form_Load: " + *d;
    state_ = state;
    shown_ = shown;
    // The interval seen at load is the one every later tick must keep until a piece arrives.
    interval_ = shown.timerInterval;
    return alwaysTrue(state, shown, false);
}

std::optional<std::string> GameWatch::after(const std::vector<Event>& events, const State& state,
                                            const Shown& shown, bool ended) {
    // Once the game has been seen to end, any further call fails by itself.
    if (ended_) return std::string("an event reached a game that had ended");
    // The failure text lists this call's events in order, then pictures of the last accepted state
    // and of the state now.
    auto report = [&](const std::string& what) {
        std::string text = what + "\n  after:";
        for (const Event& event : events)
            text += event.kind == Event::Tick
                        ? " tick"
                        : (event.kind == Event::Key ? " key " : " speed click ") +
                              (event.kind == Event::Tick ? "" : std::to_string(event.value));
        return text + "\n  before:\n" + picture(state_, shown_) + "  now:\n" + picture(state, shown);
    };
    // The prediction starts from the last accepted state, not the game's, so a fault in the game
    // cannot feed its own prediction.
    Model m{state_, shown_, false};
    for (const Event& event : events)
        if (auto d = apply(event, m, state)) return report(*d);
    // Score and timer are not stepped per event: Score follows from the landings and rows that
    // apply counted, the interval from the Speed at the last arrival.
    m.state.Score = static_cast<std::int32_t>(expectedScore());
    m.shown.timerInterval = interval_;
    if (auto d = compare(state, shown, ended, m.state, m.shown, m.ended)) return report(*d);
    if (auto d = alwaysTrue(state, shown, ended)) return report(*d);
    // The baseline moves only once both the prediction and the standing rules agree.
    state_ = state;
    shown_ = shown;
    ended_ = ended;
    return std::nullopt;
}

// actual is read only for the new NextType, which comes from the random source.
std::optional<std::string> GameWatch::apply(const Event& event, Model& m, const State& actual) {
    State& s = m.state;
    if (m.ended) return std::string("an event followed the end of the game");
    switch (event.kind) {
    case Event::SpeedClick:
        // An index outside SpeedTable leaves Speed unchanged; a valid click changes Speed but not
        // the timer, which keeps interval_ until the next piece arrives.
        if (event.value >= 0 && event.value < static_cast<int>(SpeedTable.size()))
            s.Speed = SpeedTable[event.value];
        return std::nullopt;
    case Event::Key: {
        const State before = s;
        // Type 1 never turns, and CurType 0 means there is no piece.
        if (event.value == KeyUp && s.CurType > 1) {
            int next = s.Rot + 1;
            // States wrap from 4 to 1; type 2 and types above 5 have two states, so Rot 2 gives
            // next 3, which is reset to 1.
            if (next == 5) next = 1;
            if ((s.CurType == 2 || s.CurType > 5) && next == 3) next = 1;
            const auto pattern = patternOf(s.CurType, next);
            if (!pattern)
                return "no rotation state " + std::to_string(next) + " for type " + std::to_string(s.CurType);
            State turned = s;
            turned.Piece = matrixOf(*pattern);
            turned.Rot = static_cast<std::int16_t>(next);
            // The turn is kept only if every block lands in columns 1..10, row 1 or higher, on an
            // Empty Board cell; otherwise the piece stays as it was.
            bool fits = true;
            for (const Spot b : blocksOf(turned.Piece)) {
                const long long c = columnOf(turned, b);
                const long long r = rowOf(turned, b);
                if (c < 1 || c > 10 || r < 1 || turned.Board(c, r) != Empty) fits = false;
            }
            if (fits) s = turned;
        }
        if ((event.value == KeyLeft || event.value == KeyRight) && s.CurType > 0) {
            // Every block moves one column within its row; one blocked block cancels the whole
            // move.
            const int d = event.value == KeyLeft ? -1 : 1;
            bool fits = true;
            for (const Spot b : blocksOf(s.Piece)) {
                const long long n = columnOf(s, b) + d;
                if (n < 1 || n > 10 || s.Board(n, rowOf(s, b)) != Empty) fits = false;
            }
            if (fits) s.PosX += d;
        }
        if (event.value == KeyDown && s.CurType > 0) {
            // The well has 25 rows and pieces start at 26, so more than 30 steps means the rest
            // test never fires.
            for (int step = 0; !rests(s); ++step) {
                if (step > 30) return std::string("the model's drop never comes to rest");
                --s.PosY;
            }
            for (const Spot b : blocksOf(s.Piece)) s.Board.set(columnOf(s, b), rowOf(s, b), Block);
            // The blocks are in Board and CurType is 0, so the next tick takes the landing branch
            // below, which counts the landing, removes full rows and brings the next piece.
            s.CurType = 0;
        }
        // After a drop this whites the old cells and colours the resting ones.
        if (s.PosX != before.PosX || s.PosY != before.PosY || s.Rot != before.Rot) redraw(m.shown, before, s);
        return std::nullopt;
    }
    case Event::Tick:
        break;
    }

    // Moving down one row, only blocks with no piece block above them in the matrix leave a cell
    // behind, so only those are whited before the move.
    if (!(s.CurType == 0 || rests(s))) {
        for (const Spot b : blocksOf(s.Piece))
            if (s.Piece(b.i, b.j - 1) == Empty) paint(m.shown, cellOf(s, b), White);
    } else {
        // Reached when the piece rests or when there is none, after a drop or before the first
        // piece; each counts as one landing, worth 10 points in expectedScore.
        ++landings_;
        for (const Spot b : blocksOf(s.Piece)) s.Board.set(columnOf(s, b), rowOf(s, b), Block);
        // Scanning from the top, every row that shifts down into j was already found not full, so
        // one pass removes all full rows; Board and cells shift together so colours follow their
        // blocks.
        for (int j = 25; j >= 1; --j) {
            bool full = true;
            for (int i = 1; i <= 10; ++i) full = full && s.Board(i, j) == Block;
            if (!full) continue;
            ++rows_;
            for (int i = 1; i <= 10; ++i) {
                for (int k = j; k <= 24; ++k) {
                    s.Board.set(i, k, *s.Board(i, k + 1));
                    m.shown.board[coor(i, k)] = m.shown.board[coor(i, k + 1)];
                }
                s.Board.set(i, 25, Empty);
                m.shown.board[coor(i, 25)] = White;
            }
        }
        // The next type is the random source's; the watch takes it and checks the rest.
        if (!isPieceType(actual.NextType)) return "NextType became " + std::to_string(actual.NextType);
        // The previewed piece becomes the falling one, its matrix copied cell by cell from
        // NextPiece.
        s.CurType = s.NextType;
        s.CurColor = s.NextColor;
        s.Piece = PieceMatrix{};
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j) s.Piece.set(i, j, *s.NextPiece(i, j));
        s.NextType = actual.NextType;
        s.NextColor = Catalogue[s.NextType].colour;
        s.NextPiece = PatternMatrix{};
        m.shown.preview.fill(LightGrey);
        for (const Place place : Catalogue[s.NextType].rotations[0]) {
            s.NextPiece.set(place.i, place.j, Block);
            m.shown.preview[4 * (place.j - 1) + place.i - 1] = s.NextColor;
        }
        s.PosX = 4;
        s.PosY = 26;
        s.Rot = 1;
        // The new piece's timer runs at the Speed before the decrease: Speed 500 gives interval_
        // 500 and Speed 499, and Speed stops at SpeedFloor.
        interval_ = s.Speed;
        s.Speed = static_cast<std::int16_t>(std::max<int>(SpeedFloor, s.Speed - 1));
    }
    // Both branches end one row lower, so a new piece spawned at PosY 26 first shows with its top
    // row at 25.
    --s.PosY;
    for (const Spot b : blocksOf(s.Piece)) {
        const long long cell = cellOf(s, b);
        // A block off the board or on a cell in another colour ends the game, with the cells
        // painted so far kept; a cell in the piece's own colour does not end it, even over a
        // settled block.
        if (!onBoard(cell) || (m.shown.board[cell] != White && m.shown.board[cell] != s.CurColor)) {
            m.ended = true;
            return std::nullopt;
        }
        // That overlap leaves the cells unable to show the settled block, so from here on parted_
        // relaxes the checks that tie Board to the cells.
        if (s.Board(columnOf(s, b), rowOf(s, b)) == Block) parted_ = true;
        m.shown.board[cell] = s.CurColor;
    }
    return std::nullopt;
}

// Works from the game's state and cells alone, without the prediction, and returns the first
// broken rule.
std::optional<std::string> GameWatch::alwaysTrue(const State& s, const Shown& shown, bool ended) const {
    // Column 0 and row 0 are Board's margin and must stay Empty; cells of the well hold only Empty
    // or Block.
    for (int c = 0; c <= 10; ++c) {
        for (int r = 0; r <= 25; ++r) {
            const auto value = *s.Board(c, r);
            const bool well = c >= 1 && r >= 1;
            if (value != Empty && (value != Block || !well))
                return "Board(" + std::to_string(c) + ", " + std::to_string(r) + ") holds " +
                       std::to_string(value);
        }
    }
    for (int cell = 0; cell < game::BoardCells; ++cell)
        if (shown.board[cell] != White && !isPieceColour(shown.board[cell]))
            return "board cell " + std::to_string(cell) + " shows colour " +
                   std::to_string(shown.board[cell]);

    if (!isPieceType(s.NextType) || s.NextColor != Catalogue[s.NextType].colour)
        return "next piece type " + std::to_string(s.NextType) + " colour " + std::to_string(s.NextColor);
    for (int cell = 0; cell < 12; ++cell)
        if (shown.preview[cell] != LightGrey && shown.preview[cell] != s.NextColor)
            return "preview cell " + std::to_string(cell) + " shows colour " +
                   std::to_string(shown.preview[cell]);

    std::vector<bool> pieceCell(game::BoardCells, false);
    // A falling piece must be exactly its type's pattern in its rotation state, in its type's
    // colour, with every block inside the well.
    if (s.CurType != 0) {
        const auto pattern = patternOf(s.CurType, s.Rot);
        if (!pattern)
            return "falling type " + std::to_string(s.CurType) + " in state " + std::to_string(s.Rot);
        if (s.Piece != matrixOf(*pattern))
            return "Piece is not the pattern of type " + std::to_string(s.CurType) + " state " +
                   std::to_string(s.Rot);
        if (s.CurColor != Catalogue[s.CurType].colour) return "CurColor " + std::to_string(s.CurColor);
        for (const Spot b : blocksOf(s.Piece)) {
            const long long c = columnOf(s, b);
            const long long r = rowOf(s, b);
            if (c < 1 || c > 10 || r < 1 || r > 25) return "a falling block lies at " + where(c, r);
            pieceCell[coor(c, r)] = true;
            // After the end, painting may have stopped midway, so the cells and overlaps of the
            // last piece are not checked.
            if (!ended && shown.board[coor(c, r)] != s.CurColor)
                return "the falling block at " + where(c, r) + " is not shown in its colour";
            if (!parted_ && !ended && s.Board(c, r) == Block)
                return "the falling piece overlaps a settled block at " + where(c, r);
        }
    }
    // Until a piece has parted, every cell outside the falling piece shows white exactly when
    // Board is Empty there.
    if (!parted_) {
        for (int c = 1; c <= 10; ++c) {
            for (int r = 1; r <= 25; ++r) {
                const long long cell = coor(c, r);
                if (!pieceCell[cell] && (shown.board[cell] == White) != (s.Board(c, r) == Empty))
                    return "at " + where(c, r) + " Board holds " + std::to_string(*s.Board(c, r)) +
                           " but the cell shows " + std::to_string(shown.board[cell]);
            }
        }
    }

    if (s.Score != expectedScore())
        return "Score is " + std::to_string(s.Score) + " after " + std::to_string(landings_) +
               " landings and " + std::to_string(rows_) + " removed rows";
    // Speed must stay between SpeedFloor and SpeedTable[0], the largest interval allowed.
    if (s.Speed < SpeedFloor || s.Speed > SpeedTable[0]) return "Speed is " + std::to_string(s.Speed);
    // The timer must keep the interval set when the piece arrived; a speed click in flight must
    // not re-arm it.
    if (shown.timerInterval != interval_)
        return "the timer ticks every " + std::to_string(shown.timerInterval) + " ms, not " +
               std::to_string(interval_) + " as when the piece arrived";
    return std::nullopt;
}

} // namespace robustness
