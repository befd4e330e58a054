#pragma once

#include "replay.h"
#include "support/json_probe.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zubble::testing {

// One script played by the replay tool's reader and player, as the program
// plays it: what it printed, line by line, its errors and its exit status.
// The game it played stays for a look at the state the dump describes.
class ReplayRun final {
public:
    explicit ReplayRun(const std::string& script)
    {
        std::istringstream in(script);
        status = replay_.run(in);
        std::istringstream printed(out_.str());
        for (std::string line; std::getline(printed, line);)
            lines.push_back(line);
        errors = errors_.str();
    }

    std::vector<std::string> lines; // standard output, line by line
    std::string errors;
    int status = 0;

    // The n-th dump line (0 first) and a field of one of its windows.
    std::string dump(std::size_t n) const
    {
        std::size_t seen = 0;
        for (const std::string& line : lines)
            if (line.rfind("{\"shown\"", 0) == 0 && seen++ == n)
                return line;
        return "<no dump " + std::to_string(n) + ">";
    }
    std::string field(std::size_t n, const char* window, const char* key) const
    {
        return jsonField(jsonField(dump(n), window), key);
    }

    Game& game() { return replay_.game(); }

private:
    std::ostringstream out_;
    std::ostringstream errors_;
    replay::Replay replay_{out_, errors_};
};

} // namespace zubble::testing
