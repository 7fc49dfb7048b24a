// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace bench {

// Adds one line to the summary that `make bench` prints at its end: the file
// named by DROPLA_BENCH_SUMMARY, when set. Each line reads
// "name: value unit (floor: value, goal: ...)".
[[gnu::format(printf, 1, 2)]] inline void summarise(const char* format, ...) {
    const char* path = std::getenv("DROPLA_BENCH_SUMMARY");
    if (!path || !*path) return;
    std::FILE* file = std::fopen(path, "a");
    if (!file) return;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(file, format, arguments);
    va_end(arguments);
    std::fputc('\n', file);
    std::fclose(file);
}

} // namespace bench
