// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The game on weston: the window, of a fixed size, is maximised and restored
// by the button of its title bar and by weston's key, and shrinks back when
// its border is dragged; the piece moves (while maximised) and turns, P holds
// the game under a box whose title shows in full, the box goes back to its
// size when its maximise button is clicked, Return lets the game go on, and Down keys play it to the
// final-score box, which Return answers. weston maximises any window, and
// ends a program whose maximised window keeps a size of its own.

#include "desktop/qt_title_bar.h"
#include "wayland_player.h"

#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace desktop_driver {

namespace {

// weston maximises and restores the focused window on Super+Shift+M.
void pressWestonMaximise(const WaylandPlayer& player) {
    player.input().pressChord({XK_Super_L, XK_Shift_L, XK_m});
}

// The maximise button in the title bar Qt draws over the game window, whose
// last column is the frame's right of the client area.
void clickMaximiseButton(const WaylandPlayer& player) {
    const int lastColumn = clientRight(player.screen().grab(), player.game()) + qt_title_bar::Frame;
    player.input().click(lastColumn - qt_title_bar::MaximiseFromLastColumn,
                         player.game().top - qt_title_bar::Height / 2);
}

// Drags the right border of the game window outwards by step pixels at a time.
void dragRightBorder(const WaylandPlayer& player, int steps, int step) {
    const int x = clientRight(player.screen().grab(), player.game()) + 2;
    const int y = player.game().top + player.game().height() / 2;
    player.input().pointAt(x, y);
    player.input().button(true);
    for (int n = 1; n <= steps; ++n) {
        player.input().moveTo(x + n * step, y);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    player.input().button(false);
}

} // namespace

int playOnWeston(WaylandPlayer& player) {
    if (!player.waitForTheGame()) return 1;
    // The window has a fixed size, yet it can be maximised: the game goes on
    // in it, and takes keys.
    clickMaximiseButton(player);
    if (!player.isShownAs("maximised by its title bar's button", true) || !player.movesAndTurns()) return 1;

    // Restored by the same button; maximised and restored by the compositor.
    clickMaximiseButton(player);
    if (!player.isShownAs("restored by the same button", false)) return 1;
    pressWestonMaximise(player);
    if (!player.isShownAs("maximised by the compositor", true)) return 1;
    pressWestonMaximise(player);
    if (!player.isShownAs("restored by the compositor", false)) return 1;
    // Its border still resizes it on the compositor's side: it shrinks back.
    dragRightBorder(player, 4, 15);
    if (!player.screen().waitFor(
            "the window back to its size after its border was dragged",
            [&](const Picture& now) { return clientRight(now, player.game()) == player.game().right; }, 2000))
        return 1;
    std::printf("desktop_driver: the window kept its size as its border was dragged\n");

    if (!player.holdsUnderTheBox()) return 1;
    // The box, of a fixed size too, offers to maximise in Qt's title bar, and
    // goes back to its size at once.
    if (!player.boxKeepsItsSize("a click on the maximise button of its title bar", [&] {
            // The box's face takes in Qt's frame and title bar.
            player.input().click(player.box().right - qt_title_bar::MaximiseFromLastColumn,
                                 player.box().top + qt_title_bar::Height / 2);
        }))
        return 1;
    return player.goesOnAfterTheBox() && player.playsToTheEnd() ? 0 : 1;
}

} // namespace desktop_driver
