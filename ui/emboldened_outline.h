// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPainterPath>

namespace ui {

// The outline grown outwards by strength / 2 on every side, as FreeType
// emboldens a glyph that has no bold face: each point, curve handles
// included, moves along the bisector of its two edges to where the widened
// edges meet, and less where an edge is too short to take the full shift.
QPainterPath emboldened(const QPainterPath& outline, qreal strength);

} // namespace ui
