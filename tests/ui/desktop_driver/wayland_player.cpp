// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "wayland_player.h"

#include <X11/keysym.h>

#include <cstdio>
#include <thread>

namespace desktop_driver {

bool WaylandPlayer::boxKeepsItsSize(const char* how, const std::function<void()>& request) const {
    const long own = static_cast<long>(box_.width()) * box_.height();
    const long around = countBoxFace(screen_.grab()) - own;
    request();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    long shown = 0;
    const bool kept = screen_.waitFor("the box at its own size", [&](const Picture& now) {
        shown = countBoxFace(now) - around;
        return shown > own / 2 && shown < own * 3 / 2;
    });
    std::printf("desktop_driver: after %s the box shows %ld px of its face, %ld at its own size\n", how,
                shown, own);
    return kept;
}

// A box opens: a window of the face colour as large as a box at least, whose
// title shows in full. The compositor fades windows in and out and a loaded
// machine paints late, so the title is looked for again until it shows in
// full or the time is up.
bool WaylandPlayer::boxOpensWithItsTitle(const Picture& before) {
    faceBefore_ = countBoxFace(before);
    if (!screen_.waitFor("a box",
                         [&](const Picture& now) { return countBoxFace(now) > faceBefore_ + 10000; }))
        return false;
    const char* fault = nullptr;
    ShownTitle seen;
    const bool inFull = screen_.waitFor("the box with its title in full", [&](const Picture& shown) {
        box_ = newBoxFace(before, shown);
        seen = ShownTitle{};
        if (box_.empty()) return false;
        fault = titleBarsByCompositor_ ? elidedTitle(shown, box_, seen) : clippedTitle(shown, box_, seen);
        return fault == nullptr;
    });
    std::printf("desktop_driver: box at %d,%d %dx%d, game window at %d,%d %dx%d\n", box_.left, box_.top,
                box_.width(), box_.height(), game_.left, game_.top, game_.width(), game_.height());
    if (!seen.title.empty())
        std::printf("desktop_driver: box title %d px wide, %d px clear on the left, %d on the right\n",
                    seen.title.width(), seen.roomLeft, seen.roomRight);
    if (!inFull && fault) std::fprintf(stderr, "desktop_driver: %s\n", fault);
    return inFull;
}

bool WaylandPlayer::holdsUnderTheBox() {
    const Picture before = screen_.grab();
    input_.press(XK_p);
    if (!boxOpensWithItsTitle(before)) return false;
    const Picture held = screen_.grab();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    if (blocks(screen_.grab(), game_) != blocks(held, game_)) {
        std::fprintf(stderr, "desktop_driver: the piece moved under the Pause box\n");
        return false;
    }
    std::printf("desktop_driver: P holds the game under its box\n");
    return true;
}

bool WaylandPlayer::boxCloses() {
    return screen_.waitFor("the box closed",
                           [&](const Picture& now) { return countBoxFace(now) < faceBefore_ + 2000; });
}

bool WaylandPlayer::goesOnAfterTheBox() {
    input_.press(XK_Return);
    if (!boxCloses() || !isPieceFalling(5000)) return false;
    std::printf("desktop_driver: Return let the game go on\n");
    return true;
}

// The game window is shown maximised or not, and found again where it is now.
// Maximised, it fills the compositor's output: its background reaches the
// output's bottom right corner.
bool WaylandPlayer::isShownAs(const char* what, bool maximised) {
    if (!screen_.waitFor(what, [&](const Picture& now) {
            game_ = findGameArea(now);
            return !game_.empty() &&
                   near(now.at(now.width - 10, now.height - 10), window_facts::Background) == maximised;
        }))
        return false;
    std::printf("desktop_driver: %s, the game at %d,%d\n", what, game_.left, game_.top);
    return true;
}

// The well changes within the time, as a falling piece makes it.
bool WaylandPlayer::isPieceFalling(int milliseconds) {
    const Box start = blocks(screen_.grab(), game_);
    return screen_.waitFor(
        "a falling piece", [&](const Picture& now) { return !(blocks(now, game_) == start); }, milliseconds);
}

bool WaylandPlayer::waitForTheGame() {
    return screen_.waitFor(
               "the game window",
               [&](const Picture& now) {
                   game_ = findGameArea(now);
                   return !game_.empty();
               },
               20000) &&
           screen_.waitFor("the first piece",
                           [&](const Picture& now) { return !blocks(now, game_).empty(); });
}

// How long a key's effect may take to show before the key is pressed again:
// mutter 50, seen through a screen cast of its development kit, shows it
// well over a second later on a loaded machine.
constexpr int KeyShows = 3000;

bool WaylandPlayer::movesAndTurns() {
    // The piece comes down into the well, where it has room to move and turn.
    if (!screen_.waitFor("the piece inside the well", [&](const Picture& now) {
            return blocks(now, game_).top >= Well.top + 2 * CellPitch;
        }))
        return false;
    // A compositor that has only just started may not pass on the first key
    // yet (mutter under load): Left again until the piece moves.
    Box piece = blocks(screen_.grab(), game_);
    bool moved = false;
    for (int tries = 0; tries < 4 && !moved; ++tries) {
        input_.press(XK_Left);
        moved = screen_.waitFor(
            "the piece one column to the left",
            [&](const Picture& now) { return blocks(now, game_).left <= piece.left - CellPitch; }, KeyShows);
    }
    if (!moved) return false;
    std::printf("desktop_driver: Left moved the piece\n");

    // A square looks the same turned: drop it and turn the next piece. The
    // well holds only the falling piece until then, and its upper half after.
    int bottom = Well.bottom;
    const auto upper = [&](const Picture& picture) { return blocks(picture, game_, bottom); };
    piece = upper(screen_.grab());
    if (piece.width() == piece.height()) {
        bottom = Well.bottom / 2;
        input_.press(XK_Down);
        // The next piece may be a square too: falling through the lower edge
        // of the upper half, it shows there as an oblong. Only a piece seen
        // near the top is seen whole.
        if (!screen_.waitFor(
                "the next piece, not a square, near the top",
                [&](const Picture& now) {
                    const Box next = upper(now);
                    return !next.empty() && next.top < Well.top + 4 * CellPitch && next.width() != next.height();
                },
                20000))
            return false;
        if (!screen_.waitFor("the next piece inside the well",
                             [&](const Picture& now) { return upper(now).top >= Well.top + 2 * CellPitch; }))
            return false;
        piece = upper(screen_.grab());
    }
    // Up again while it does not turn: near the top a piece may not fit turned.
    for (int tries = 0; tries < 4; ++tries) {
        input_.press(XK_Up);
        if (screen_.waitFor(
                "the piece turned",
                [&](const Picture& now) {
                    const Box seen = upper(now);
                    return seen.width() == piece.height() && seen.height() == piece.width();
                },
                KeyShows)) {
            std::printf("desktop_driver: Up turned the piece\n");
            return true;
        }
    }
    const Box seen = upper(screen_.grab());
    std::fprintf(stderr, "desktop_driver: the piece was %dx%d at %d,%d, and is %dx%d at %d,%d\n",
                 piece.width(), piece.height(), piece.left, piece.top, seen.width(), seen.height(), seen.left,
                 seen.top);
    return false;
}

bool WaylandPlayer::playsToTheEnd() {
    const Picture before = screen_.grab();
    faceBefore_ = countBoxFace(before);
    while (Clock::now() < deadline_ && countBoxFace(screen_.grab()) < faceBefore_ + 10000) {
        input_.press(XK_Down);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    if (!boxOpensWithItsTitle(before)) return false;
    input_.press(XK_Return);
    std::printf("desktop_driver: the final-score box opened; pressed Return\n");
    return true;
}

} // namespace desktop_driver
