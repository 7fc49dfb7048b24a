// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The game as the player starts it, through the same session as the game's
// main(), up to the first paint of its window; then it reports (first_paint.h)
// and exits. Its floors are modes of floor_window.

#include "first_paint.h"

#include "desktop/session.h"
#include "form_dropla.h"

int main(int argc, char** argv) {
    bench::FirstPaint firstPaint;
    ui::Session session(argc, argv);
    ui::FormDropla form;
    form.installEventFilter(&firstPaint);
    form.showCentred();
    return session.run();
}
