// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Every table of cases is listed the same way: each row has a name of letters,
// digits and underscores that says which case it is, the test is listed under
// it, and the row prints as it in a failure and in ctest's list, never as the
// bytes of its memory. A row takes its name from its member `name`, or from a
// rowName() next to its type; a row made of rows of several tables joins
// their names with "_".

#include <gtest/gtest.h>

#include <string>
#include <tuple>

template <class Row> std::string rowName(const Row& row) { return row.name; }

template <class... Rows> std::string rowName(const std::tuple<Rows...>& rows) {
    return std::apply(
        [](const auto&... row) {
            std::string joined;
            ((joined += (joined.empty() ? "" : "_") + rowName(row)), ...);
            return joined;
        },
        rows);
}

// The name generator of every parameterised suite.
struct RowNames {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return rowName(info.param);
    }
};
