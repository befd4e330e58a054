// Draws a level's board as text, its walls and dots numbered as the code
// numbers them: zubble-board-map [1|2] (both when no level is named).
#include "board/level1_layout.h"
#include "board/level2_layout.h"
#include "board_map.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    using namespace zubble;
    const std::string level = argc > 1 ? argv[1] : "";
    if (argc > 2 || (level != "" && level != "1" && level != "2")) {
        std::fputs("usage: zubble-board-map [1|2]\n", stderr);
        return 2;
    }
    if (level != "2")
        std::printf("frmLevel1\n%s", drawBoard(kLevel1Layout).c_str());
    if (level == "")
        std::printf("\n");
    if (level != "1")
        std::printf("frmLevel2\n%s", drawBoard(kLevel2Layout).c_str());
    return 0;
}
