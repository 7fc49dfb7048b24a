// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The clock and the child processes of the benchmarks that time other programs.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// How a child's environment differs from this process's: the variables left
// out, by name, and those set, as "NAME=value".
struct EnvironmentChange {
    std::vector<std::string> without;
    std::vector<std::string> with;
};

// Starts command[0] with its arguments, in this process's environment as
// `change` changes it, its output to `stdoutFd` when that is not -1 (with
// `closeFd` closed in the child). Returns the child's id, or 0 when it did
// not start.
inline pid_t spawn(const std::vector<std::string>& command, const EnvironmentChange& change = {},
                   int stdoutFd = -1, int closeFd = -1) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        const auto named = [&](const std::string& name) { return entry.rfind(name + "=", 0) == 0; };
        if (std::none_of(change.without.begin(), change.without.end(), named)) variables.push_back(entry);
    }
    variables.insert(variables.end(), change.with.begin(), change.with.end());
    std::vector<char*> environment;
    for (std::string& entry : variables) environment.push_back(entry.data());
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

// A program a benchmark starts, stopped when it goes out of scope.
class Child {
public:
    explicit Child(const std::vector<std::string>& command, const EnvironmentChange& change = {})
        : pid_(spawn(command, change)) {}
    ~Child() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    bool running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

private:
    pid_t pid_ = 0;
};

} // namespace bench
