// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <Qt>

#include <SDL_gamecontroller.h>

#include <array>

namespace ui {

// The left stick's two sideways directions, numbered on from SDL's buttons so
// that one table holds every control.
enum StickDirection : int { StickLeft = SDL_CONTROLLER_BUTTON_MAX, StickRight };

// The stick counts as pushed past half its travel, and as let go again only
// back inside a quarter, so that a stick resting near the edge does not
// chatter between the two.
constexpr int StickPushed = 16384;
constexpr int StickLetGo = 8192;

// What one control of a game controller does: the key the game window gets
// for it, a step along the speed buttons, or nothing; and in an open box, the
// key the box gets. 0 is no key.
struct ControllerBinding {
    int control; // an SDL_GameControllerButton or a StickDirection
    int gameKey = 0;
    int speedStep = 0;    // -1: the speed button left of the chosen one, +1: right of it
    bool repeats = false; // held, it repeats like a held key
    int boxKey = 0;
};

// Every controller SDL knows gets this one layout: SDL's mapping database names
// the buttons by where they sit on an Xbox pad (A is the south face button).
inline constexpr std::array<ControllerBinding, 10> ControllerMap{{
    {.control = SDL_CONTROLLER_BUTTON_DPAD_LEFT, .gameKey = Qt::Key_Left, .repeats = true},
    {.control = SDL_CONTROLLER_BUTTON_DPAD_RIGHT, .gameKey = Qt::Key_Right, .repeats = true},
    {.control = StickLeft, .gameKey = Qt::Key_Left, .repeats = true},
    {.control = StickRight, .gameKey = Qt::Key_Right, .repeats = true},
    {.control = SDL_CONTROLLER_BUTTON_DPAD_UP, .gameKey = Qt::Key_Up},
    {.control = SDL_CONTROLLER_BUTTON_A, .gameKey = Qt::Key_Up, .boxKey = Qt::Key_Return},
    {.control = SDL_CONTROLLER_BUTTON_DPAD_DOWN, .gameKey = Qt::Key_Down},
    {.control = SDL_CONTROLLER_BUTTON_START, .gameKey = Qt::Key_P, .boxKey = Qt::Key_Return},
    {.control = SDL_CONTROLLER_BUTTON_LEFTSHOULDER, .speedStep = -1},
    {.control = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, .speedStep = +1},
}};

} // namespace ui
