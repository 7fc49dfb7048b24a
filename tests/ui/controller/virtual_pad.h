// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "attach_virtual_pad.h"

#include <SDL.h>

#include <gtest/gtest.h>

// SDL's own virtual game controller, attached in the test program: SDL gives
// it the standard layout, one button for each of SDL's controller buttons.
class VirtualPad {
public:
    VirtualPad() {
        joystick_ = attachVirtualPad("Dropla test pad");
        EXPECT_NE(joystick_, nullptr) << SDL_GetError();
        if (joystick_) instance_ = SDL_JoystickInstanceID(joystick_);
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void set(int button, bool down) {
        if (joystick_) SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
    }
    void stick(Sint16 x) {
        if (joystick_) SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, x);
    }

    void unplug() {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        // Device indices move as devices go: find this one's by its instance.
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            if (SDL_JoystickGetDeviceInstanceID(index) == instance_) SDL_JoystickDetachVirtual(index);
    }

private:
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID instance_ = -1;
};
