// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "screen_reading.h"

#include "desktop/qt_title_bar.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

namespace desktop_driver {

Picture CompositorScreen::grab() const {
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

bool CompositorScreen::waitFor(const char* what, const std::function<bool(const Picture&)>& done,
                               int milliseconds) const {
    const auto until = std::min(deadline_, Clock::now() + std::chrono::milliseconds(milliseconds));
    step("waiting for %s, %d ms at most", what, milliseconds);
    while (Clock::now() < until) {
        if (done(grab())) {
            step("saw %s", what);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    std::fprintf(stderr, "desktop_driver: not seen in time: %s\n", what);
    return false;
}

int clientRight(const Picture& picture, const Box& game) {
    int right = game.left;
    while (right + 1 < picture.width && near(picture.at(right + 1, game.top), window_facts::Background))
        ++right;
    return right;
}

// Its top rows are its background colour from edge to edge, which nothing
// else on the desktop is.
Box findGameArea(const Picture& picture) {
    using window_facts::ClientHeight;
    using window_facts::ClientWidth;
    for (int y = 0; y + ClientHeight <= picture.height; ++y) {
        int run = 0;
        for (int x = 0; x < picture.width; ++x) {
            run = near(picture.at(x, y), window_facts::Background) ? run + 1 : 0;
            if (run == ClientWidth) {
                const int left = x - ClientWidth + 1;
                return {left, y, left + ClientWidth - 1, y + ClientHeight - 1};
            }
        }
    }
    return {};
}

Box blocks(const Picture& picture, const Box& game, int bottom) {
    Box found;
    for (int y = Well.top; y <= bottom; ++y)
        for (int x = Well.left; x <= Well.right; ++x) {
            const std::uint32_t pixel = picture.at(game.left + x, game.top + y);
            const int sum = red(pixel) + green(pixel) + blue(pixel);
            if (sum < 600 && sum > 60) found.add(x, y);
        }
    return found;
}

long countBoxFace(const Picture& picture) {
    return std::count_if(picture.pixels.begin(), picture.pixels.end(),
                         [](std::uint32_t pixel) { return pixel == BoxFace; });
}

// Rows and columns with only a few such pixels are left out: text that turns
// grey as a window loses the focus has a few of them.
Box newBoxFace(const Picture& before, const Picture& now) {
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

// The box's face includes Qt's frame and title bar, so the box's edges are
// the window's.
const char* clippedTitle(const Picture& shown, const Box& box, ShownTitle& seen) {
    const int clipLeft = box.left + qt_title_bar::ClipLeft;
    const int clipRight = box.right - qt_title_bar::ClipRight;
    for (int y = box.top; y < box.top + qt_title_bar::Height; ++y)
        for (int x = clipLeft - 2; x <= clipRight + 2; ++x)
            if (isDark(shown.at(x, y))) seen.title.add(x, y);
    if (seen.title.empty()) return "the box shows no title";
    seen.roomLeft = seen.title.left - clipLeft;
    seen.roomRight = clipRight - seen.title.right;
    return seen.roomLeft < 2 || seen.roomRight < 2 ? "the box title is cut by its title bar" : nullptr;
}

// A title that does not fit is shortened with an ellipsis: three dots side by
// side on the baseline, which the game's titles never show otherwise. Runs of
// dark columns are the letters, the dots and the buttons' glyphs.
const char* elidedTitle(const Picture& shown, const Box& box, ShownTitle& seen) {
    // The bar is of one light colour at its left end, where no button sits.
    const std::uint32_t bar = shown.at(box.left + 1, box.top - 1);
    if (box.top < 1 || !isLight(bar)) return "the box shows no title bar";
    int barTop = box.top - 1;
    while (barTop > 0 && box.top - barTop < 60 && shown.at(box.left + 1, barTop - 1) == bar) --barTop;
    std::vector<Box> runs;
    bool inRun = false;
    for (int x = box.left; x <= box.right; ++x) {
        Box column;
        for (int y = barTop; y < box.top; ++y)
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
    seen.title = runs.front();
    for (std::size_t n = 1; n < runs.size() && runs[n].left - seen.title.right <= 12; ++n) {
        seen.title.add(runs[n].left, runs[n].top);
        seen.title.add(runs[n].right, runs[n].bottom);
    }
    seen.roomLeft = seen.title.left - box.left;
    seen.roomRight = box.right - seen.title.right;
    return nullptr;
}

} // namespace desktop_driver
