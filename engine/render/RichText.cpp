/*
 * Turns tagged text into styled runs in three passes. Tokenise cuts the source into literal
 * stretches and recognised tags, ParseRichText pairs opening and closing tags with a stack, and a
 * last walk tracks the styles in force and emits text under them. Tokens are views into the
 * caller's text, which must stay alive during the parse; the returned runs own their copies.
 * ParseColour reads the values of colour tags and can also be called alone.
 */
#include "engine/render/RichText.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace zeph::engine {
namespace {

enum class TagKind { Bold, Italic, Size, Colour };

// A literal stretch or a tag; size and colour carry meaning only in opening tags of those kinds.
struct Token {
    std::string_view text;  // the source text of the token
    bool isTag = false;
    bool closing = false;
    TagKind kind = TagKind::Bold;
    int size = 0;
    Colour colour;
    // Set on both ends of a matched pair; a tag where it stays false is emitted as its source
    // text.
    bool paired = false;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Recognises one tag; `body` is what stands between '<' and '>'.
bool ParseTag(std::string_view body, Token& token) {
    if (body.empty()) return false;
    if (body.front() == '/') {
        token.closing = true;
        body.remove_prefix(1);
        // A closing tag is a bare name, so "</size=20>" matches nothing here and stays literal.
        if (body == "b")
            token.kind = TagKind::Bold;
        else if (body == "i")
            token.kind = TagKind::Italic;
        else if (body == "size")
            token.kind = TagKind::Size;
        else if (body == "color" || body == "colour")
            token.kind = TagKind::Colour;
        else
            return false;
        return true;
    }
    if (body == "b") return token.kind = TagKind::Bold, true;
    if (body == "i") return token.kind = TagKind::Italic, true;
    if (body.starts_with("size=")) {
        const std::string_view value = body.substr(5);
        int size = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The number must fill the whole value and lie in 1..512: "20px" stops at the 'p', short
        // of the end, and the tag is refused.
        if (ec != std::errc() || end != value.data() + value.size() || size <= 0 || size > 512) return false;
        token.kind = TagKind::Size;
        token.size = size;
        return true;
    }
    for (std::string_view prefix : {std::string_view("color="), std::string_view("colour=")}) {
        if (body.starts_with(prefix)) {
            const auto colour = ParseColour(body.substr(prefix.size()));
            if (!colour) return false;
            token.kind = TagKind::Colour;
            token.colour = *colour;
            return true;
        }
    }
    return false;
}

std::vector<Token> Tokenise(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t literalStart = 0, i = 0;
    const auto flushLiteral = [&](std::size_t end) {
        // Tags side by side, or at either end of the text, leave nothing between them, and no
        // empty token is made.
        if (end > literalStart) tokens.push_back({text.substr(literalStart, end - literalStart)});
    };
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            // A '<' inside a would-be tag starts over: "<<b>" is a literal '<' and a tag.
            const std::size_t nextOpen = text.find('<', i + 1);
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
                Token token{text.substr(i, close - i + 1), true};
                if (ParseTag(text.substr(i + 1, close - i - 1), token)) {
                    // The text before the tag is pushed first, so the tokens stay in source order.
                    flushLiteral(i);
                    tokens.push_back(token);
                    i = close + 1;
                    literalStart = i;
                    continue;
                }
            }
        }
        // Not a tag, so the character stays in the literal that began at literalStart.
        ++i;
    }
    flushLiteral(text.size());
    return tokens;
}

struct NamedColour {
    std::string_view name;
    std::uint32_t rgb;
};
constexpr std::array<NamedColour, 23> kNamed{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
}};

}  // namespace

std::optional<Colour> ParseColour(std::string_view text) {
    if (text.starts_with('#')) {
        const std::string_view hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha keeps its 1 when only six digits are given.
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t c = 0; c < hex.size() / 2; ++c) {
            const int hi = HexDigit(hex[2 * c]), lo = HexDigit(hex[2 * c + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // For example "80" is 8 * 16 + 0 = 128, which gives about 0.502.
            channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Colour{channels[0], channels[1], channels[2], channels[3]};
    }
    // Names are compared exactly, so "Red" is not found.
    for (const NamedColour& named : kNamed) {
        if (named.name == text) {
            return Colour{static_cast<float>((named.rgb >> 16) & 0xff) / 255.0f,
                          static_cast<float>((named.rgb >> 8) & 0xff) / 255.0f,
                          static_cast<float>(named.rgb & 0xff) / 255.0f, 1.0f};
        }
    }
    return std::nullopt;
}

std::vector<RichRun> ParseRichText(std::string_view text) {
    std::vector<Token> tokens = Tokenise(text);
    // Pair each closing tag with the innermost open one; anything left unpaired reads as literal text.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (!t.isTag) continue;
        // Only the top of the stack is tried. In "<b><i>x</b></i>" the </b> meets the open <i> and
        // stays literal, </i> then pairs with <i>, and <b> is left unpaired.
        if (!t.closing) {
            open.push_back(i);
        } else if (!open.empty() && tokens[open.back()].kind == t.kind) {
            tokens[open.back()].paired = true;
            t.paired = true;
            open.pop_back();
        }
    }

    std::vector<RichRun> runs;
    // Innermost style last. The pointers stay valid because tokens no longer grows.
    std::vector<const Token*> styles;
    // The walk goes from the outermost style to the innermost, so an inner size or colour
    // overwrites an outer one, while bold and italic add up.
    const auto append = [&](std::string_view piece) {
        RichRun style;
        for (const Token* s : styles) {
            switch (s->kind) {
                case TagKind::Bold:
                    style.bold = true;
                    break;
                case TagKind::Italic:
                    style.italic = true;
                    break;
                case TagKind::Size:
                    style.size = s->size;
                    break;
                case TagKind::Colour:
                    style.colour = s->colour;
                    break;
            }
        }
        // Extending the last run when nothing changed keeps the result minimal: "a<b></b>c" comes
        // out as the single run "ac".
        if (!runs.empty() && runs.back().bold == style.bold && runs.back().italic == style.italic &&
            runs.back().size == style.size && runs.back().colour == style.colour) {
            runs.back().text += piece;
        } else {
            style.text = std::string(piece);
            runs.push_back(std::move(style));
        }
    };
    for (const Token& t : tokens) {
        if (!t.isTag || !t.paired) {
            append(t.text);
        } else if (!t.closing) {
            styles.push_back(&t);
        } else {
            // Paired tags nest strictly, so the top is this tag's own opener and the stack cannot
            // be empty.
            styles.pop_back();
        }
    }
    return runs;
}

}  // namespace zeph::engine
