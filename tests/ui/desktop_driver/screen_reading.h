// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// What a Wayland compositor nested in the X server shows, read from the
// pixels of its window: pictures of it, and the game window, its well and the
// boxes found in them.

#pragma once

#include "driver_core.h"
#include "picture.h"
#include "window_facts.h"

#include <functional>

namespace desktop_driver {

// The face of Qt's boxes and of the title bars Qt draws.
constexpr std::uint32_t BoxFace = 0xefefef;
// The well inside the game window's client area, and its cell pitch.
constexpr Box Well{8, 5, 164, 402};
constexpr int CellPitch = 16;

class CompositorScreen {
public:
    CompositorScreen(Display* display, Window output, Clock::time_point deadline)
        : display_(display), output_(output), deadline_(deadline) {}

    Picture grab() const;
    // Waits, grabbing again and again, until done holds for a picture. The
    // bound is generous: a compositor on a loaded machine paints late.
    bool waitFor(const char* what, const std::function<bool(const Picture&)>& done,
                 int milliseconds = 10000) const;

private:
    Display* display_;
    Window output_;
    Clock::time_point deadline_;
};

// The client area of the game window, or an empty box where none shows.
Box findGameArea(const Picture& picture);
// The right edge of the game window's client area: its top row is its
// background from edge to edge, maximised or not.
int clientRight(const Picture& picture, const Box& game);
// The cells of the well that are neither empty (white) nor its black lines,
// down to a row of pixels, in the client area's pixels.
Box blocks(const Picture& picture, const Box& game, int bottom = Well.bottom);
long countBoxFace(const Picture& picture);
// Where the face colour is now and was not before: a box that opened.
Box newBoxFace(const Picture& before, const Picture& now);

// The title of an open box as shown: null where it shows in full, otherwise
// what is wrong with it. title: where its letters are; roomLeft and
// roomRight: the room beside them.
struct ShownTitle {
    Box title;
    int roomLeft = 0, roomRight = 0;
};
// In Qt's own title bar, drawn in the box's face colour above its contents.
const char* clippedTitle(const Picture& shown, const Box& box, ShownTitle& seen);
// In a title bar the compositor draws above the box's face (KWin's Breeze).
const char* elidedTitle(const Picture& shown, const Box& box, ShownTitle& seen);

} // namespace desktop_driver
