#include "board/speeds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace zubble {
namespace {

// The fuzzer forms 'option' lines from its dictionary's button names: they
// must be the speed window's, all of them, or it tries names the game lacks
// and never clicks some it has.
TEST(FuzzDictionary, OffersTheSpeedWindowsButtonNames)
{
    std::ifstream dictionary(ZUBBLE_FUZZ_DICTIONARY);
    ASSERT_TRUE(dictionary) << "cannot read " << ZUBBLE_FUZZ_DICTIONARY;
    const std::regex buttonWord(R"re(^"(opt[0-9]+)"$)re");
    std::set<std::string> offered;
    for (std::string line; std::getline(dictionary, line);)
        if (std::smatch word; std::regex_match(line, word, buttonWord))
            offered.insert(word[1]);
    std::set<std::string> buttons;
    for (const SpeedChoice& choice : kSpeedChoices)
        buttons.insert(std::string(choice.name));
    EXPECT_EQ(offered, buttons);
}

} // namespace
} // namespace zubble
