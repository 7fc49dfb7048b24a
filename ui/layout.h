// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The window formDropla as laid out. Places and sizes are in twips
// (15 twips = 1 pixel at 96 DPI), from the top-left of the client area.

#include "colours.h"
#include "toolkit.h"
#include "window_facts.h"

#include <QColor>
#include <QRectF>
#include <Qt>

#include <array>
#include <optional>

namespace ui {

// A window colour as the rules and the layout hold it, red in the low byte.
constexpr game::Colour colourOf(window_facts::Rgb rgb) {
    return game::rgb(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                     static_cast<int>(rgb & 0xFF));
}

// A divisor that keeps the fractions of a pixel.
constexpr double TwipsPerPixel = window_facts::TwipsPerPixel;
constexpr game::Colour BackColour = colourOf(window_facts::Background);

// The star in the title and in the big name on the window is the game's
// own spelling, not a stand-in for a missing letter.
constexpr const char* WindowTitle = "Orvan's D*opla";
constexpr const char* AppTitle = "Orvan's Dropla";
// Label1's caption and lblCredits' tooltip: either link label opens it.
constexpr const char* MakerAddress = "https://dropla.example.org/";
constexpr const char* CreditText = "Orvan's Dropla - puzzles & pastimes";

enum class Kind { Label, Line, RoundedBox, Cells };

// What a label is beyond its text: the big title, the score, or a link.
enum class Role { Plain, Title, Score, AddressLink, CreditsLink };

struct FontSpec {
    const char* family = nullptr;
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// One windowless control. A line runs from (x, y) to (x + w, y + h).
struct Item {
    const char* name;
    Kind kind;
    int x, y, w, h;
    std::optional<game::Colour> colour; // text, line or border; none: the default text colour
    std::optional<game::Colour> fill;   // solid fill; none: transparent
    int penPixels = 1;
    FontSpec font{};
    Qt::Alignment align = Qt::AlignLeft;
    const char* text = "";
    Role role = Role::Plain;
    game::Grid grid = game::Grid::Board;
};

constexpr game::Colour Black = colourOf(window_facts::Black);
constexpr game::Colour Yellow = colourOf(window_facts::Yellow);
constexpr game::Colour LightCyan = colourOf(window_facts::LightCyan);
constexpr game::Colour Silver = colourOf(window_facts::Silver);
constexpr game::Colour Navy = colourOf(window_facts::Navy);
constexpr game::Colour Red = colourOf(window_facts::Red);

// Back to front: each item is painted over those before it. The cells of a
// grid stack with index 0 at the back.
// clang-format off
constexpr std::array<Item, 14> Scenery{{
    {"Shape2",     Kind::RoundedBox, 2910, 3900, 1215,  975, Black,    game::White, 2},
    {"Label4",     Kind::Label,      2910, 3450,  855,  375, {},       {}, 1, {"Tahoma", 12, true}, Qt::AlignLeft, "Next:"},
    {"Shape3",     Kind::Cells,      3030, 4020,  255,  255, {},       {}, 1, {}, Qt::AlignLeft, "", Role::Plain, game::Grid::Preview},
    {"Line1",      Kind::Line,         90,   90,    0, 6000, Black,    {}, 2},
    {"Shape1",     Kind::Cells,        90, 5820,  255,  255, {},       {}, 1, {}, Qt::AlignLeft, "", Role::Plain, game::Grid::Board},
    {"Line2",      Kind::Line,       2520,   60,    0, 6020, Black,    {}, 2},
    {"Line3",      Kind::Line,         90, 6090, 2415,    0, Black,    {}, 2},
    {"Label3",     Kind::Label,      2970, 2220,  300,  675, LightCyan,{}, 1, {"Comic Sans MS", 24, true}, Qt::AlignLeft, "0", Role::Score},
    {"Shape4",     Kind::RoundedBox, 2850, 2220, 3495,  735, Silver,   {}, 4},
    {"Label5",     Kind::Label,      2910,  330, 3615, 1095, Navy,     {}, 1, {"Tahoma", 48, true, true}, Qt::AlignHCenter, "D*opla", Role::Title},
    {"lblCredits", Kind::Label,      3360, 5895, 2970,  210, Yellow,   {}, 1, {"Tahoma", 8.25, false, false, true}, Qt::AlignRight, CreditText, Role::CreditsLink},
    {"Label2",     Kind::Label,      2910, 5100, 1170,  285, {},       {}, 1, {"Tahoma", 12, true}, Qt::AlignLeft, "Speed:"},
    {"Label1",     Kind::Label,      2700, 1305, 3690,  435, Yellow,   {}, 1, {"Arial", 9.75, false, true}, Qt::AlignLeft, MakerAddress, Role::AddressLink},
    {"Line4",      Kind::Line,       3135, 1005, 3390,    0, Red,      {}, 2},
}};
// clang-format on

// Cell grids: the first cell's place, the pitch between cells and the count per row.
struct GridGeometry {
    int left, top, pitch, size, perRow;
    int rowStep; // +1: rows run down the screen (preview); -1: up (board)
};
constexpr GridGeometry BoardGeometry{90, 5820, 240, 255, 10, -1};
constexpr GridGeometry PreviewGeometry{3030, 4020, 240, 255, 4, +1};

// The child widgets, above all the scenery.
struct ButtonSpec {
    int index;
    const char* caption;
    int x, y, w, h;
};
// In tab order: optSpeed(0), (2), (3), (1). Where neighbours overlap by a
// pixel, the higher index lies in front.
constexpr std::array<ButtonSpec, 4> SpeedButtons{{
    {0, "Slow", 2895, 5430, 780, 330},
    {2, "Normal", 4470, 5430, 945, 330},
    {3, "Hard", 5400, 5430, 945, 330},
    {1, "Novice", 3660, 5430, 825, 330},
}};
constexpr FontSpec ButtonFont{"Tahoma", 12};
// The window's own font: it draws no text with it.
constexpr FontSpec FormFont{"Comic Sans MS", 12};
// The focus holder: a window-coloured box that takes the keyboard focus.
struct Place {
    int x, y, w, h;
};
constexpr Place Picture1Place{2655, 1845, 135, 120};

inline QColor toQColor(game::Colour colour) {
    return {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
}

inline QRectF pixels(int x, int y, int w, int h) {
    return {x / TwipsPerPixel, y / TwipsPerPixel, w / TwipsPerPixel, h / TwipsPerPixel};
}

// The pixel rectangle of cell index in a grid.
inline QRectF cellRect(game::Grid grid, int index) {
    const GridGeometry& g = grid == game::Grid::Board ? BoardGeometry : PreviewGeometry;
    const int column = index % g.perRow;
    const int row = index / g.perRow;
    return pixels(g.left + g.pitch * column, g.top + g.rowStep * g.pitch * row, g.size, g.size);
}

} // namespace ui
