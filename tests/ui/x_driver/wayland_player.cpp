// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
// SPDX-License-Identifier: MIT

#include "wayland_player.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

namespace xdriver {

Picture WaylandPlayer::grab() const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, output_, &attributes);
    Picture picture{attributes.width, attributes.height, {}};
    XImage* image =
        XGetImage(display_, output_, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return {};
    picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xffffff);
    XDestroyImage(image);
    return picture;
}

void WaylandPlayer::press(KeySym key) const { pressChord({key}); }

void WaylandPlayer::pressChord(std::initializer_list<KeySym> chord) const {
    for (const KeySym key : chord) XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), True, 0);
    for (const KeySym key : chord) XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), False, 0);
    XSync(display_, False);
}

// The compositor takes the place of its pointer from where it enters its
// window, so the pointer comes in from outside it; the X screen is larger
// than the window.
void WaylandPlayer::pointAt(int x, int y) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, output_, &attributes);
    XTestFakeMotionEvent(display_, -1, rootX(attributes.width + 10), rootY(attributes.height + 10), 0);
    XTestFakeMotionEvent(display_, -1, rootX(x), rootY(y), 0);
    XSync(display_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void WaylandPlayer::button(bool down) const {
    XTestFakeButtonEvent(display_, Button1, down ? True : False, 0);
    XSync(display_, False);
}

void WaylandPlayer::click(int x, int y, int times) const {
    pointAt(x, y);
    for (int n = 0; n < times; ++n) {
        button(true);
        button(false);
    }
}

std::pair<int, int> WaylandPlayer::rootOf(int x, int y) const {
    int rootX = 0;
    int rootY = 0;
    Window child = None;
    XTranslateCoordinates(display_, output_, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
    return {rootX, rootY};
}

bool WaylandPlayer::waitFor(const char* what, const std::function<bool(const Picture&)>& done,
                            int milliseconds) const {
    const auto until = std::min(deadline_, Clock::now() + std::chrono::milliseconds(milliseconds));
    while (Clock::now() < until) {
        if (done(grab())) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    std::fprintf(stderr, "x_window_driver: not seen in time: %s\n", what);
    return false;
}

int WaylandPlayer::clientRight(const Picture& picture) const {
    int right = game_.left;
    while (right + 1 < picture.width && near(picture.at(right + 1, game_.top), GameBackground)) ++right;
    return right;
}

// The client area of the game window: its top rows are its background
// colour from edge to edge, which nothing else on the desktop is.
Box WaylandPlayer::gameArea(const Picture& picture) {
    constexpr int ClientWidth = 432;
    constexpr int ClientHeight = 414;
    for (int y = 0; y + ClientHeight <= picture.height; ++y) {
        int run = 0;
        for (int x = 0; x < picture.width; ++x) {
            run = near(picture.at(x, y), GameBackground) ? run + 1 : 0;
            if (run == ClientWidth) {
                const int left = x - ClientWidth + 1;
                return {left, y, left + ClientWidth - 1, y + ClientHeight - 1};
            }
        }
    }
    return {};
}

// The cells of the well that are neither empty (white) nor its black lines,
// down to a row of pixels.
Box WaylandPlayer::blocks(const Picture& picture, int bottom) const {
    Box found;
    for (int y = Well.top; y <= bottom; ++y)
        for (int x = Well.left; x <= Well.right; ++x) {
            const std::uint32_t pixel = picture.at(game_.left + x, game_.top + y);
            const int sum = red(pixel) + green(pixel) + blue(pixel);
            if (sum < 600 && sum > 60) found.add(x, y);
        }
    return found;
}

bool WaylandPlayer::boxKeepsItsSize(const char* how, const std::function<void()>& request) const {
    const long own = static_cast<long>(box_.width()) * box_.height();
    const long around = countFace(grab()) - own;
    request();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    long shown = 0;
    const bool kept = waitFor("the box at its own size", [&](const Picture& now) {
        shown = countFace(now) - around;
        return shown > own / 2 && shown < own * 3 / 2;
    });
    std::printf("x_window_driver: after %s the box shows %ld px of its face, %ld at its own size\n", how,
                shown, own);
    return kept;
}

long WaylandPlayer::countFace(const Picture& picture) {
    return std::count_if(picture.pixels.begin(), picture.pixels.end(),
                         [](std::uint32_t pixel) { return pixel == BoxFace; });
}

// Where the face colour is now and was not before: a window that opened.
// Rows and columns with only a few such pixels are left out: text that turns
// grey as a window loses the focus has a few of them.
Box WaylandPlayer::newFace(const Picture& before, const Picture& now) {
    std::vector<int> rows(now.height), columns(now.width);
    for (int y = 0; y < now.height; ++y)
        for (int x = 0; x < now.width; ++x)
            if (now.at(x, y) == BoxFace && before.at(x, y) != BoxFace) ++rows[y];
    Box found;
    for (int y = 0; y < now.height; ++y)
        if (rows[y] >= 60)
            for (int x = 0; x < now.width; ++x)
                if (now.at(x, y) == BoxFace && before.at(x, y) != BoxFace) ++columns[x];
    for (int y = 0; y < now.height; ++y)
        for (int x = 0; x < now.width; ++x)
            if (rows[y] >= 60 && columns[x] >= 20) found.add(x, y);
    return found;
}

namespace {

bool isDark(std::uint32_t pixel) { return red(pixel) + green(pixel) + blue(pixel) < 300; }
bool isLight(std::uint32_t pixel) { return red(pixel) + green(pixel) + blue(pixel) > 600; }

} // namespace

// Qt's own title bar, of the box's face colour, clips the title to the room
// between its icon and its buttons.
const char* WaylandPlayer::clippedTitle(const Picture& shown, Box& title, int& roomLeft,
                                        int& roomRight) const {
    for (int y = box_.top; y < box_.top + TitleBarHeight; ++y)
        for (int x = box_.left + TitleClipLeft - 2; x <= box_.right - TitleClipRight + 2; ++x)
            if (isDark(shown.at(x, y))) title.add(x, y);
    if (title.empty()) return "the box shows no title";
    roomLeft = title.left - (box_.left + TitleClipLeft);
    roomRight = box_.right - TitleClipRight - title.right;
    return roomLeft < 2 || roomRight < 2 ? "the box title is cut by its title bar" : nullptr;
}

// A title bar the compositor draws above the box's face (KWin's Breeze)
// shortens a title that does not fit with an ellipsis: three dots side by
// side on the baseline, which the game's titles never show otherwise. Runs of
// dark columns are the letters, the dots and the buttons' glyphs.
const char* WaylandPlayer::elidedTitle(const Picture& shown, Box& title, int& roomLeft,
                                       int& roomRight) const {
    // The bar is of one light colour at its left end, where no button sits.
    const std::uint32_t bar = shown.at(box_.left + 1, box_.top - 1);
    if (box_.top < 1 || !isLight(bar)) return "the box shows no title bar";
    int barTop = box_.top - 1;
    while (barTop > 0 && box_.top - barTop < 60 && shown.at(box_.left + 1, barTop - 1) == bar) --barTop;
    std::vector<Box> runs;
    bool inRun = false;
    for (int x = box_.left; x <= box_.right; ++x) {
        Box column;
        for (int y = barTop; y < box_.top; ++y)
            if (isDark(shown.at(x, y))) column.add(x, y);
        if (column.empty()) {
            inRun = false;
            continue;
        }
        if (!inRun) runs.emplace_back();
        inRun = true;
        runs.back().add(column.left, column.top);
        runs.back().add(column.right, column.bottom);
    }
    if (runs.empty()) return "the box shows no title";
    int baseline = 0;
    for (const Box& run : runs) baseline = std::max(baseline, run.bottom);
    int dotsInARow = 0;
    for (const Box& run : runs) {
        const bool dot = run.width() <= 3 && run.height() <= 3 && run.bottom >= baseline - 2;
        dotsInARow = dot ? dotsInARow + 1 : 0;
        if (dotsInARow == 3) return "the box title ends in an ellipsis";
    }
    // What is reported as the title: the first runs up to a wide gap, before the buttons.
    title = runs.front();
    for (std::size_t n = 1; n < runs.size() && runs[n].left - title.right <= 12; ++n) {
        title.add(runs[n].left, runs[n].top);
        title.add(runs[n].right, runs[n].bottom);
    }
    roomLeft = title.left - box_.left;
    roomRight = box_.right - title.right;
    return nullptr;
}

// A box opens: a window of the face colour as large as a box at least, whose
// title shows in full. The compositor fades windows in and out and a loaded
// machine paints late, so the title is looked for again until it shows in
// full or the time is up.
bool WaylandPlayer::boxOpensWithItsTitle(const Picture& before) {
    faceBefore_ = countFace(before);
    if (!waitFor("a box", [&](const Picture& now) { return countFace(now) > faceBefore_ + 10000; }))
        return false;
    const char* fault = nullptr;
    int roomLeft = 0, roomRight = 0;
    Box title;
    const bool inFull = waitFor("the box with its title in full", [&](const Picture& shown) {
        box_ = newFace(before, shown);
        title = Box{};
        if (box_.empty()) return false;
        fault = titleBarsByCompositor_ ? elidedTitle(shown, title, roomLeft, roomRight)
                                       : clippedTitle(shown, title, roomLeft, roomRight);
        return fault == nullptr;
    });
    std::printf("x_window_driver: box at %d,%d %dx%d, game window at %d,%d %dx%d\n", box_.left, box_.top,
                box_.width(), box_.height(), game_.left, game_.top, game_.width(), game_.height());
    if (!title.empty())
        std::printf("x_window_driver: box title %d px wide, %d px clear on the left, %d on the right\n",
                    title.width(), roomLeft, roomRight);
    if (!inFull && fault) std::fprintf(stderr, "x_window_driver: %s\n", fault);
    return inFull;
}

bool WaylandPlayer::holdsUnderTheBox() {
    const Picture before = grab();
    press(XK_p);
    if (!boxOpensWithItsTitle(before)) return false;
    const Picture held = grab();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    if (blocks(grab()) != blocks(held)) {
        std::fprintf(stderr, "x_window_driver: the piece moved under the Pause box\n");
        return false;
    }
    std::printf("x_window_driver: P holds the game under its box\n");
    return true;
}

bool WaylandPlayer::boxCloses() {
    return waitFor("the box closed", [&](const Picture& now) { return countFace(now) < faceBefore_ + 2000; });
}

bool WaylandPlayer::goesOnAfterTheBox() {
    press(XK_Return);
    if (!boxCloses() || !isPieceFalling(5000)) return false;
    std::printf("x_window_driver: Return let the game go on\n");
    return true;
}

// The game window is shown maximised or not, and found again where it is now.
// Maximised, it fills the compositor's output: its background reaches the
// output's bottom right corner.
bool WaylandPlayer::isShownAs(const char* what, bool maximised) {
    if (!waitFor(what, [&](const Picture& now) {
            game_ = gameArea(now);
            return !game_.empty() &&
                   near(now.at(now.width - 10, now.height - 10), GameBackground) == maximised;
        }))
        return false;
    std::printf("x_window_driver: %s, the game at %d,%d\n", what, game_.left, game_.top);
    return true;
}

// The well changes within the time, as a falling piece makes it.
bool WaylandPlayer::isPieceFalling(int milliseconds) {
    const Box start = blocks(grab());
    return waitFor(
        "a falling piece", [&](const Picture& now) { return !(blocks(now) == start); }, milliseconds);
}

bool WaylandPlayer::waitForTheGame() {
    return waitFor(
               "the game window",
               [&](const Picture& now) {
                   game_ = gameArea(now);
                   return !game_.empty();
               },
               20000) &&
           waitFor("the first piece", [&](const Picture& now) { return !blocks(now).empty(); });
}

// How long a key's effect may take to show before the key is pressed again:
// mutter 50, seen through a screen cast of its development kit, shows it
// well over a second later on a loaded machine.
constexpr int KeyShows = 3000;

bool WaylandPlayer::movesAndTurns() {
    // The piece comes down into the well, where it has room to move and turn.
    if (!waitFor("the piece inside the well",
                 [&](const Picture& now) { return blocks(now).top >= Well.top + 2 * CellPitch; }))
        return false;
    // A compositor that has only just started may not pass on the first key
    // yet (mutter under load): Left again until the piece moves.
    Box piece = blocks(grab());
    bool moved = false;
    for (int tries = 0; tries < 4 && !moved; ++tries) {
        press(XK_Left);
        moved = waitFor(
            "the piece one column to the left",
            [&](const Picture& now) { return blocks(now).left <= piece.left - CellPitch; }, KeyShows);
    }
    if (!moved) return false;
    std::printf("x_window_driver: Left moved the piece\n");

    // A square looks the same turned: drop it and turn the next piece. The
    // well holds only the falling piece until then, and its upper half after.
    int bottom = Well.bottom;
    const auto upper = [&](const Picture& picture) { return blocks(picture, bottom); };
    piece = upper(grab());
    if (piece.width() == piece.height()) {
        bottom = Well.bottom / 2;
        press(XK_Down);
        if (!waitFor("the next piece", [&](const Picture& now) {
                const Box next = upper(now);
                return !next.empty() && next.width() != next.height();
            }))
            return false;
        if (!waitFor("the next piece inside the well",
                     [&](const Picture& now) { return upper(now).top >= Well.top + 2 * CellPitch; }))
            return false;
        piece = upper(grab());
    }
    // Up again while it does not turn: near the top a piece may not fit turned.
    for (int tries = 0; tries < 4; ++tries) {
        press(XK_Up);
        if (waitFor(
                "the piece turned",
                [&](const Picture& now) {
                    const Box seen = upper(now);
                    return seen.width() == piece.height() && seen.height() == piece.width();
                },
                KeyShows)) {
            std::printf("x_window_driver: Up turned the piece\n");
            return true;
        }
    }
    const Box seen = upper(grab());
    std::fprintf(stderr, "x_window_driver: the piece was %dx%d at %d,%d, and is %dx%d at %d,%d\n",
                 piece.width(), piece.height(), piece.left, piece.top, seen.width(), seen.height(), seen.left,
                 seen.top);
    return false;
}

bool WaylandPlayer::playsToTheEnd() {
    const Picture before = grab();
    faceBefore_ = countFace(before);
    while (Clock::now() < deadline_ && countFace(grab()) < faceBefore_ + 10000) {
        press(XK_Down);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    if (!boxOpensWithItsTitle(before)) return false;
    press(XK_Return);
    std::printf("x_window_driver: the final-score box opened; pressed Return\n");
    return true;
}

} // namespace xdriver
