#pragma once
// Rich text tags: <b>, <i>, <size=N>, <color=#RRGGBB>, <color=#RRGGBBAA> and <color=NAME> (the usual HTML
// colour names: red, green, blue, white, black, yellow, cyan, magenta, grey, orange, purple, ...), each
// closed by its </...> tag. Tags nest. A tag that is unknown, malformed, never closed, or closed out of
// order is not a tag: it is drawn as the literal text it is.

#include "engine/render/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::engine {

struct RichRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    int size = 0;  // pixels; 0 = the text's own size
    std::optional<Colour> colour;

    friend bool operator==(const RichRun&, const RichRun&) = default;
};

// Runs of text between tags, with the style in force; neighbouring runs of the same style are merged.
[[nodiscard]] std::vector<RichRun> ParseRichText(std::string_view text);

// "#RRGGBB", "#RRGGBBAA" or a colour name.
[[nodiscard]] std::optional<Colour> ParseColour(std::string_view text);

}  // namespace zeph::engine
