#pragma once
// The text form of an InputScript, read by `zeph --input FILE` and by tools that replay a session. One
// step per line, frames counted from the first frame of the run, points in screen pixels (origin top
// left, y down), pointer 0 unless given; '#' starts a comment:
//
//     12 press 540 1800        # pointer 0 goes down at (540, 1800)
//     13 move 560 1700 1       # pointer 1 moves
//     20 release
//     30 cancel 1
//     40 key Escape down       # keys by name (A..Z, 0..9, F1..F12, Escape, Return, Space, Backspace,
//     41 key Escape up         #   Up, Down, Left, Right) or by number
//     50 text Ana Souza        # typed into the focused field: the rest of the line after one blank

#include "engine/input/Input.h"

#include <string>
#include <string_view>
#include <variant>

namespace zeph::engine {

// The script, or an error text naming the first bad line.
[[nodiscard]] std::variant<InputScript, std::string> ParseInputScript(std::string_view text);
// Reads and parses a file; a file that cannot be read is an error too.
[[nodiscard]] std::variant<InputScript, std::string> LoadInputScript(const std::string& path);

}  // namespace zeph::engine
