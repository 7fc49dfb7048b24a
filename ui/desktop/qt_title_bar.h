// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Qt's own title bar on Wayland ("bradient", the same in Qt 6.4 and 6.8),
// which Qt draws where the compositor draws none (weston, mutter), in pixels:
// a frame around the window, and above it a bar with the window icon on the
// left, the title centred over the whole bar, and minimise, maximise and close
// buttons on the right. Free of any toolkit: the driver of the smoke tests
// reads the same bar from the screen.

namespace qt_title_bar {

// The frame on the left, the right and at the bottom.
constexpr int Frame = 3;
// The bar above the client area, from the window's top edge.
constexpr int Height = 30;
// The title in the application's font at this pixel size.
constexpr int TitlePixels = 14;
constexpr int IconSize = 22;
// The icon's left edge, from the window's left edge.
constexpr int IconInset = Frame + 5;
constexpr int ButtonSize = 18;
constexpr int ButtonGap = 5;
// The close button's right edge, from the window's right edge.
constexpr int ButtonsInset = 8;
// The title is clipped this far clear of the icon and of the buttons.
constexpr int TitleGap = 5;

// Where the title is clipped, from the window's left and right edges.
constexpr int ClipLeft = IconInset + IconSize + TitleGap;
constexpr int ClipRight = ButtonsInset + 3 * ButtonSize + 2 * ButtonGap + TitleGap;

// The middle column of the maximise button (the one left of close), counted
// left from the window's last column, its frame's.
constexpr int MaximiseFromLastColumn = ButtonsInset + ButtonSize + ButtonGap + ButtonSize / 2 - 1;

} // namespace qt_title_bar
