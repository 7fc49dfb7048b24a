// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

namespace ui {

// The window icon in every size the game ships, so that a HiDPI title bar or
// dock gets a picture drawn for its size. A picture is decoded only when the
// desktop asks for its size: an X11 window manager takes all it is offered
// (every size up to 128 px), while Wayland desktops find the icon through the
// app id and the offscreen platform asks for none, so there the game decodes
// nothing.
QIcon iconInEverySize();

} // namespace ui
