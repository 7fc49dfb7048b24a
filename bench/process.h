// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The clock and the child processes of the benchmarks that time other programs.

#include <spawn.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

// CLOCK_MONOTONIC in nanoseconds: the same clock in every process, so a child
// can report a moment that its parent compares with its own.
inline long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Starts command[0] with its arguments, in this process's environment less
// QT_QPA_PLATFORM when `ownPlatform` is false (the program then meets the
// display), its output to `stdoutFd` when that is not -1 (with `closeFd`
// closed in the child). Returns the child's id, or 0 when it did not start.
inline pid_t spawn(const std::vector<std::string>& command, bool ownPlatform = true, int stdoutFd = -1,
                   int closeFd = -1) {
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable)
        if (ownPlatform || std::strncmp(*variable, "QT_QPA_PLATFORM=", 16) != 0)
            environment.push_back(*variable);
    environment.push_back(nullptr);
    std::vector<std::string> words = command;
    std::vector<char*> args;
    for (std::string& word : words) args.push_back(word.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd != -1) posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    if (closeFd != -1) posix_spawn_file_actions_addclose(&actions, closeFd);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, args[0], &actions, nullptr, args.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? child : 0;
}

} // namespace bench
