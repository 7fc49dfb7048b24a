// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The game on the compositors of GNOME and KDE Plasma, mutter and KWin: the
// piece moves and turns, P holds the game under a box whose title shows in
// full, the box does not grow to the size of the screen however the
// compositor offers to maximise it, Return lets the game go on and its keys
// reach it at once (P opens the box again), and Down keys play it to the
// final-score box, which Return answers. mutter draws no title bars, so Qt
// draws its own; KWin draws them itself.

#include "desktop/qt_title_bar.h"
#include "wayland_player.h"

#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace desktop_driver {

namespace {

// KWin's Breeze title bar is about as high as Qt's.
constexpr int BreezeBarMiddle = 15;

// Where the box sits: over the game window, or apart from it (mutter places
// a box that it does not know to be modal like any other window).
void reportPlacement(const WaylandPlayer& player) {
    const Box& box = player.box();
    const Box& game = player.game();
    const int x = box.left + box.width() / 2;
    const int y = box.top + box.height() / 2;
    const bool over = x > game.left && x < game.right && y > game.top && y < game.bottom;
    std::printf("desktop_driver: the box sits %s\n", over ? "over the window" : "apart from the window");
}

} // namespace

int playOnMutterOrKwin(WaylandPlayer& player, bool kwin, const char* boxCheck) {
    if (!player.waitForTheGame() || !player.movesAndTurns() || !player.holdsUnderTheBox()) return 1;
    reportPlacement(player);
    if (boxCheck && std::system(boxCheck) != 0) {
        std::fprintf(stderr, "desktop_driver: the check with the box open failed: %s\n", boxCheck);
        return 1;
    }
    const Box box = player.box();
    // The middle of the box's title bar: KWin's Breeze bar lies above the
    // box's face, Qt's bar is part of it.
    const int titleY = kwin ? box.top - BreezeBarMiddle : box.top + qt_title_bar::Height / 2;
    // KWin maximises the active window on Meta+PgUp; mutter leaves the
    // title bar to Qt, which shows a maximise button.
    const bool kept =
        kwin ? player.boxKeepsItsSize("Meta+PgUp",
                                      [&] {
                                          player.input().pressChord({XK_Super_L, XK_Prior});
                                      })
             : player.boxKeepsItsSize("a click on the maximise button of Qt's title bar", [&] {
                   player.input().click(box.right - qt_title_bar::MaximiseFromLastColumn, titleY);
               });
    if (!kept || !player.boxKeepsItsSize("a double-click on its title bar", [&] {
            player.input().click(box.left + box.width() / 2, titleY, 2);
        }))
        return 1;

    player.input().press(XK_Return);
    if (!player.boxCloses()) return 1;
    if (!player.holdsUnderTheBox()) return 1;
    std::printf("desktop_driver: the game took P at once after its box\n");
    return player.goesOnAfterTheBox() && player.playsToTheEnd() ? 0 : 1;
}

} // namespace desktop_driver
