/*
 * Dropla's board-cell write and read, each checking a flat cell index against the board grid's
 * size before calling the toolkit.
 */
#include "dropla.h"

namespace game {

void Dropla::paint(long long index, Colour colour) {
    // An out-of-range index silently skips the write, like a failed statement.
    if (index < 0 || index >= gridSize(Grid::Board)) return;
    tk_.setFillColor(Grid::Board, static_cast<int>(index), colour);
}

std::optional<Colour> Dropla::colourOf(long long index) const {
    // An empty result marks a failed read, which holds() then treats as true.
    if (index < 0 || index >= gridSize(Grid::Board)) return std::nullopt;
    return tk_.fillColor(Grid::Board, static_cast<int>(index));
}

} // namespace game
