// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "layout.h"

#include <QFont>

namespace ui {

// Makes the families of the layout resolve to their intended faces on this
// desktop, or to the closest installed ones. Call once, after QApplication.
void installFonts();

// A layout font at its size in pixels at 96 DPI, so that text keeps its place
// in the fixed-size window whatever the screen's logical DPI.
QFont fontFor(const FontSpec& wanted);

} // namespace ui
