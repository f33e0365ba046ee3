/*
 * Reads the argument array once from left to right and fills one CommandLine value, which is
 * returned when every switch was good. The first bad switch ends the parse with its error text,
 * and whatever was filled in so far is dropped. When a switch that takes a value is given twice,
 * the later value replaces the earlier one. Numbers and sizes go through strict helpers that
 * accept a text only as a whole. Scripted input is the exception to plain storing: its file is
 * loaded during the parse.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <string_view>

#include "engine/input/InputScriptFile.h"

namespace zeph::engine {
namespace {

// from_chars stops at the first character that does not fit, so the end check is what refuses
// "12x". Empty text, a leading space or plus sign and a number too large for T fail as well. "12x"
// still leaves 12 in out, so a caller must not use out after false.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The first x splits the text: "1080x2400" gives 1080 and 2400, while "10x20x30" fails because
// "20x30" is not one number. Each side must lie in 1 to 16384.
bool ParseSize(std::string_view text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= 16384 && height <= 16384;
}

}  // namespace

std::string Usage() {
    return "usage: zeph [switches]\n"
           "  (no switch)        the game in a window\n"
           "  --headless         no window and no audio device; fixed 1/60 s step; virtual screen 1080x2400\n"
           "  --screen WxH       the size of the virtual screen or of the window\n"
           "  --frames N         stop after N frames\n"
           "  --realtime         frames of a fixed 1/60 s that keep to the wall clock (scripted runs "
           "against\n"
           "                     a server; headless or in a window)\n"
           "  --seed N           seed every unpredictable random source (replays)\n"
           "  --settings FILE    a settings overlay\n"
           "  --scene NAME       the first scene\n"
           "  --screenshot FILE  save the last frame as a PNG (FILE.png)\n"
           "  --level N          start scene Game at level index N (the setting game.levelFile plays a\n"
           "                     level string from a file instead)\n"
           "  --input FILE       scripted input: presses, moves, releases and keys by frame\n"
           "  --autoplay         with --headless: the bot plays the levels of --levels (0 by default) on\n"
           "                     a throwaway preference store and prints one JSON line per level (level,\n"
           "                     result win/fail/timeout, shots, score, stars, frames, wall_ms, hash); exit\n"
           "                     code 0 when every level ended, 3 when one timed out, 1 on an error (a\n"
           "                     bad switch included)\n"
           "  --levels A-B       the level indexes (0-based, inclusive) that --autoplay plays\n"
           "  --help             this text\n";
}

std::variant<CommandLine, std::string> ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    // The program name is kept here too, at index 0; the switch loop below starts at 1 to pass
    // over it.
    for (int i = 0; i < argc; ++i) line.options.arguments.emplace_back(argv[i]);

    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves i onto the value, so the loop does not go on to read it as a switch. When the
        // switch is the last argument, i stays put and the result is false.
        auto value = [&](std::string_view& out) -> bool {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            line.options.headless = true;
        } else if (arg == "--realtime") {
            line.options.realTime = true;
        } else if (arg == "--help" || arg == "-h") {
            // Only sets a flag, so a bad switch later on the line still returns an error.
            line.help = true;
        } else if (arg == "--frames") {
            // "-1" parses as a number, so the range check has to refuse it; running without a
            // limit is the default, had by leaving the switch out.
            if (!value(v) || !ParseNumber(v, line.options.frames) || line.options.frames < 0)
                return "--frames needs a whole number of frames, 0 or more";
        } else if (arg == "--seed") {
            // An unsigned type makes from_chars refuse a minus sign. The optional is set only
            // after a good parse, and without it the run seeds from the system.
            std::uint64_t seed = 0;
            if (!value(v) || !ParseNumber(v, seed)) return "--seed needs a whole number, 0 or more";
            line.options.seed = seed;
        } else if (arg == "--settings") {
            if (!value(v) || v.empty()) return "--settings needs a file";
            line.options.settingsFile = std::string(v);
        } else if (arg == "--scene") {
            if (!value(v) || v.empty()) return "--scene needs a scene name";
            line.options.scene = std::string(v);
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) return "--screenshot needs a file";
            line.options.screenshot = std::string(v);
        } else if (arg == "--level") {
            if (!value(v) || !ParseNumber(v, line.level) || line.level < 0)
                return "--level needs a level index, 0 or more";
        } else if (arg == "--input") {
            if (!value(v) || v.empty()) return "--input needs a file";
            auto script = LoadInputScript(std::string(v));
            // The loader's own error text is passed on unchanged.
            if (auto* error = std::get_if<std::string>(&script)) return *error;
            line.options.input = std::move(std::get<InputScript>(script));
        } else if (arg == "--autoplay") {
            line.autoplay = true;
        } else if (arg == "--levels") {
            if (!value(v) || v.empty()) return "--levels needs A-B, two level indexes, for example 0-9";
            // The first dash splits the range: "0-9" gives 0 and 9, and "5-5" is a single level.
            // "-1-5" fails because nothing stands before its first dash.
            const std::size_t cut = v.find('-');
            if (cut == std::string_view::npos || !ParseNumber(v.substr(0, cut), line.levelsFrom) ||
                !ParseNumber(v.substr(cut + 1), line.levelsTo) || line.levelsFrom < 0 ||
                line.levelsTo < line.levelsFrom)
                return "--levels needs A-B, two level indexes with A <= B, for example 0-9";
        } else if (arg == "--screen") {
            if (!value(v) || !ParseSize(v, line.options.screenWidth, line.options.screenHeight))
                return "--screen needs WIDTHxHEIGHT, for example 1080x2400";
        } else {
            return "unknown switch: " + std::string(arg);
        }
    }
    return line;
}

}  // namespace zeph::engine
