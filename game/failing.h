// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The rules run in "resume next" mode: a statement that would fail is skipped,
// and a test that fails counts as true. These helpers make that visible at
// every place where a statement can fail, without exceptions.

#include <cstdint>
#include <limits>
#include <optional>

namespace game {

// The outcome of a test: empty when evaluating it failed.
using Test = std::optional<bool>;

template <class T> Test equals(const std::optional<T>& value, T expected) {
    if (!value) return std::nullopt;
    return *value == expected;
}

template <class T> Test differs(const std::optional<T>& value, T other) {
    if (!value) return std::nullopt;
    return *value != other;
}

// Compound tests evaluate every operand; one failed operand fails the whole test.
inline Test both(Test a, Test b) {
    if (!a || !b) return std::nullopt;
    return *a && *b;
}

// The one rule for every conditional: failed or true.
inline bool holds(Test t) { return !t || *t; }

// Checked arithmetic for the stores that could leave their range: the store is
// skipped when the result does not fit. Returns whether the store happened.
template <class T> bool addOrSkip(T& target, long long amount) {
    const long long result = static_cast<long long>(target) + amount;
    if (result < std::numeric_limits<T>::min() || result > std::numeric_limits<T>::max()) return false;
    target = static_cast<T>(result);
    return true;
}

} // namespace game
