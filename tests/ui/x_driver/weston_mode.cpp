// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
// SPDX-License-Identifier: MIT

// The game on weston: the window, of a fixed size, is maximised and restored
// by the button of its title bar and by weston's key, and shrinks back when
// its border is dragged; the piece moves (while maximised) and turns, P holds
// the game under a box whose title shows in full, the box goes back to its
// size when its maximise button is clicked, Return lets the game go on, and Down keys play it to the
// final-score box, which Return answers. weston maximises any window, and
// ends a program whose maximised window keeps a size of its own.

#include "wayland_player.h"

#include <X11/extensions/XTest.h>

#include <cstdio>
#include <thread>

namespace xdriver {

namespace {

// weston maximises and restores the focused window on Super+Shift+M.
void pressWestonMaximise(const WaylandPlayer& player) { player.pressChord({XK_Super_L, XK_Shift_L, XK_m}); }

// The maximise button in the title bar Qt draws over the game window.
void clickMaximiseButton(const WaylandPlayer& player) {
    player.click(player.clientRight(player.grab()) - MaximiseFromRight,
                 player.game().top - TitleBarHeight / 2);
}

// Drags the right border of the game window outwards by step pixels at a time.
void dragRightBorder(const WaylandPlayer& player, Display* display, int steps, int step) {
    const int x = player.clientRight(player.grab()) + 2;
    const int y = player.game().top + player.game().height() / 2;
    player.pointAt(x, y);
    player.button(true);
    for (int n = 1; n <= steps; ++n) {
        XTestFakeMotionEvent(display, -1, player.rootX(x + n * step), player.rootY(y), 0);
        XSync(display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    player.button(false);
}

} // namespace

int playOnWeston(WaylandPlayer& player, Display* display) {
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
    dragRightBorder(player, display, 4, 15);
    if (!player.waitFor(
            "the window back to its size after its border was dragged",
            [&](const Picture& now) { return player.clientRight(now) == player.game().right; }, 2000))
        return 1;
    std::printf("x_window_driver: the window kept its size as its border was dragged\n");

    if (!player.holdsUnderTheBox()) return 1;
    // The box, of a fixed size too, offers to maximise in Qt's title bar, and
    // goes back to its size at once.
    if (!player.boxKeepsItsSize("a click on the maximise button of its title bar", [&] {
            player.click(player.box().right - MaximiseFromRight - 3, player.box().top + TitleBarHeight / 2);
        }))
        return 1;
    return player.goesOnAfterTheBox() && player.playsToTheEnd() ? 0 : 1;
}

} // namespace xdriver
