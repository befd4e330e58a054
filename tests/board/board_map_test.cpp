#include "board/layout_rules.h"
#include "board/level1_layout.h"
#include "board/level2_layout.h"
#include "board_map.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zubble::testing {
namespace {

constexpr int kCellWidth = 3; // characters a kGrid square
constexpr int kRulerWidth = 6; // each row's Top and a space

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    return all;
}

// The three characters the map draws at a place, found by the row's Top in
// the left ruler.
std::string cellAt(const std::vector<std::string>& map, TwipPoint place)
{
    std::string top = std::to_string(place.Top / kGrid * kGrid);
    top.insert(0, 5 - top.size(), ' ');
    for (const std::string& line : map)
        if (line.starts_with(top + " ")) {
            std::string cell = line.substr(
                std::min(line.size(), std::size_t(kRulerWidth + place.Left / kGrid * kCellWidth)),
                kCellWidth);
            cell.resize(kCellWidth, ' ');
            return cell;
        }
    return "no row " + top;
}

// Every dot and start place is drawn, with its index, at the cell of its
// top-left corner; every wall is numbered once.
TEST(BoardMap, NumbersEveryWallAndDotWhereTheTablesPutThem)
{
    for (const LevelLayout* board : {&kLevel1Layout, &kLevel2Layout}) {
        const std::string text = drawBoard(*board);
        const std::vector<std::string> map = lines(text);
        const auto label = [](char kind, int index) {
            std::string cell = kind + std::to_string(index);
            cell.resize(kCellWidth, ' ');
            return cell;
        };
        for (int i = 0; i < kSmallDotCount; ++i)
            EXPECT_EQ(cellAt(map, board->shpCircle[i]), label('c', i));
        for (int i = 0; i < kLargeDotCount; ++i)
            EXPECT_EQ(cellAt(map, board->shpLarge[i]), label('L', i));
        for (int i = 0; i < kGhostCount; ++i)
            EXPECT_EQ(cellAt(map, {board->imgGhost[i].Left, board->imgGhost[i].Top}), label('G', i));
        EXPECT_EQ(cellAt(map, {board->imgZubble.Left, board->imgZubble.Top}), "P  ");
        for (int w = 0; w < kWallCount; ++w) {
            std::string name = "W" + std::to_string(w);
            name.resize(kCellWidth, '#');
            const std::size_t at = text.find(name);
            ASSERT_NE(at, std::string::npos) << name;
            EXPECT_EQ(text.find(name, at + 1), std::string::npos) << name << " twice";
        }
    }
}

} // namespace
} // namespace zubble::testing
