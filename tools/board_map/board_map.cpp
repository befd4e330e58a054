/*
 * Renders a level layout as a character grid. The board's size comes from its walls' far edges,
 * and each wall fills the cells whose centres it covers. Every wall then gets one labelled cell,
 * and the start places and dots are marked at their top-left cells. A ruler and a list of walls
 * frame the result. A later mark overwrites an earlier one in the same cell, which is why the
 * walls go in first.
 */
#include "board_map.h"

#include "board/layout_rules.h"
#include "layout_text.h"

#include <algorithm>
#include <vector>

namespace zubble {
namespace {

constexpr int kCellWidth = 3; // characters

// The board reaches as far as its outer walls.
TwipRect boardExtent(const LevelLayout& board)
{
    // Starts at zero, so the extent is the largest Right and Bottom among the walls; Left and Top
    // stay 0.
    TwipRect extent{};
    for (const TwipRect& wall : board.shpWall) {
        extent.Width = std::max(extent.Width, wall.Right());
        extent.Height = std::max(extent.Height, wall.Bottom());
    }
    return extent;
}

// A wall takes the cells whose centre it covers, so a 135-twip wall is one
// cell thick.
bool coversCentre(const TwipRect& wall, int column, int row)
{
    // The tests are half-open: a wall whose Right or Bottom lands exactly on a centre does not
    // cover it.
    const int x = column * kGrid + kGrid / 2;
    const int y = row * kGrid + kGrid / 2;
    return wall.Left <= x && x < wall.Right() && wall.Top <= y && y < wall.Bottom();
}

std::string cellText(std::string text, char fill)
{
    text.resize(kCellWidth, fill);
    return text;
}

class Grid {
public:
    Grid(int columns, int rows)
        : columns_(columns), cells_(std::size_t(columns) * rows, cellText("", ' '))
    {
    }
    int columns() const { return columns_; }
    int rows() const { return int(cells_.size()) / columns_; }
    std::string& at(int column, int row) { return cells_[std::size_t(row) * columns_ + column]; }
    // A mark at a place's top-left cell, if the cell is on the board.
    void mark(int left, int top, const std::string& text)
    {
        const int column = left / kGrid, row = top / kGrid;
        // Negative coordinates are checked separately because integer division rounds toward zero:
        // a Left of -10 would give column 0 and land on the board.
        if (left >= 0 && top >= 0 && column < columns_ && row < rows())
            at(column, row) = cellText(text, ' ');
    }

private:
    int columns_;
    std::vector<std::string> cells_;
};

std::string leftRuler(int columns)
{
    std::string ruler(6 + columns * kCellWidth, ' ');
    // One label every kWallLineSpacing / kGrid columns, placed where that column's cell starts,
    // after the six characters taken by the row labels.
    for (int column = 0; column < columns; column += kWallLineSpacing / kGrid) {
        const std::string left = "|" + std::to_string(column * kGrid);
        ruler.replace(6 + column * kCellWidth, left.size(), left);
    }
    ruler.erase(ruler.find_last_not_of(' ') + 1);
    return ruler;
}

} // namespace

std::string drawBoard(const LevelLayout& board)
{
    const TwipRect extent = boardExtent(board);
    // Rounded to the nearest whole cell: an extent half a cell or more past a cell boundary adds
    // one more cell.
    Grid grid((extent.Width + kGrid / 2) / kGrid, (extent.Height + kGrid / 2) / kGrid);
    // Walls first, so that a dot or start place on a wall still shows; then
    // each wall's index in the middle of the cells no other wall covers, so
    // that walls laid over one another keep their numbers.
    for (const TwipRect& wall : board.shpWall)
        for (int row = 0; row < grid.rows(); ++row)
            for (int column = 0; column < grid.columns(); ++column)
                if (coversCentre(wall, column, row))
                    grid.at(column, row) = cellText("", '#');
    for (int w = 0; w < kWallCount; ++w) {
        std::vector<std::pair<int, int>> own, covered;
        for (int row = 0; row < grid.rows(); ++row)
            for (int column = 0; column < grid.columns(); ++column) {
                if (!coversCentre(board.shpWall[w], column, row))
                    continue;
                covered.emplace_back(column, row);
                const auto coveredToo = [&](const TwipRect& other) {
                    return &other != &board.shpWall[w] && coversCentre(other, column, row);
                };
                if (std::none_of(board.shpWall.begin(), board.shpWall.end(), coveredToo))
                    own.emplace_back(column, row);
            }
        // A wall wholly covered by other walls falls back to all its covered cells, so its number
        // overwrites another wall's cell rather than disappearing.
        const auto& cells = own.empty() ? covered : own;
        if (!cells.empty()) {
            // The middle entry in row-major order: for one wall covering rows 2, 3 and 4 of a
            // column, size 3 / 2 = 1 picks row 3.
            const auto [column, row] = cells[cells.size() / 2];
            grid.at(column, row) = cellText("W" + std::to_string(w), '#');
        }
    }
    for (int i = 0; i < kGhostCount; ++i)
        grid.mark(board.imgGhost[i].Left, board.imgGhost[i].Top, "G" + std::to_string(i));
    grid.mark(board.imgZubble.Left, board.imgZubble.Top, "P");
    for (int i = 0; i < kSmallDotCount; ++i)
        grid.mark(board.shpCircle[i].Left, board.shpCircle[i].Top, "c" + std::to_string(i));
    for (int i = 0; i < kLargeDotCount; ++i)
        grid.mark(board.shpLarge[i].Left, board.shpLarge[i].Top, "L" + std::to_string(i));

    std::string text = leftRuler(grid.columns()) + "\n";
    for (int row = 0; row < grid.rows(); ++row) {
        std::string line = std::to_string(row * kGrid);
        // Right-aligns the Top within five characters; the space added next makes six, matching
        // the ruler's offset.
        line.insert(0, 5 - std::min<std::size_t>(5, line.size()), ' ');
        line += ' ';
        for (int column = 0; column < grid.columns(); ++column)
            line += grid.at(column, row);
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    text += "\nWalls (Left, Top, Width x Height):\n";
    for (int w = 0; w < kWallCount; ++w)
        text += "  " + describe(Offender{Role::Wall, w, board.shpWall[w]}) + "\n";
    return text;
}

} // namespace zubble
