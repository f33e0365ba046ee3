#pragma once
// The `zeph` program's switches, shared by every runner, test and tool. Parsing never exits the process:
// a bad switch comes back as an error text for the caller to print with the usage.

#include <string>
#include <variant>

#include "engine/app/Runner.h"

namespace zeph::engine {

struct CommandLine {
    RunOptions options;
    bool help = false;
    int level = -1;  // --level: the level index the game starts at (tooling); -1 the saved one
    // --autoplay --levels A-B: the bot plays level indexes A to B (tooling), one JSON line per level.
    bool autoplay = false;
    int levelsFrom = -1;
    int levelsTo = -1;
};

// Either the parsed command line or an error text naming the bad switch.
std::variant<CommandLine, std::string> ParseCommandLine(int argc, const char* const* argv);

// The usage text that `--help` prints.
std::string Usage();

}  // namespace zeph::engine
