// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "failing.h"

#include <array>
#include <cstdint>
#include <optional>

namespace game {

constexpr std::int16_t Block = -1;
constexpr std::int16_t Empty = 0;

// A matrix of 16-bit values with inclusive index ranges, first index the column.
// A read outside the ranges fails (empty result); a write outside them is skipped.
template <int ColLo, int ColHi, int RowLo, int RowHi> class Matrix {
public:
    std::optional<std::int16_t> operator()(long long col, long long row) const {
        if (!contains(col, row)) return std::nullopt;
        return cells_[slot(col, row)];
    }

    void set(long long col, long long row, std::int16_t value) {
        if (contains(col, row)) cells_[slot(col, row)] = value;
    }

    static constexpr bool contains(long long col, long long row) {
        return col >= ColLo && col <= ColHi && row >= RowLo && row <= RowHi;
    }

    bool operator==(const Matrix&) const = default;

private:
    static constexpr int Rows = RowHi - RowLo + 1;
    static constexpr std::size_t slot(long long col, long long row) {
        return static_cast<std::size_t>((col - ColLo) * Rows + (row - RowLo));
    }
    std::array<std::int16_t, (ColHi - ColLo + 1) * Rows> cells_{};
};

using BoardMatrix = Matrix<0, 10, 0, 25>;
using PieceMatrix = Matrix<0, 5, 0, 4>;
using PatternMatrix = Matrix<0, 4, 0, 4>;

} // namespace game
