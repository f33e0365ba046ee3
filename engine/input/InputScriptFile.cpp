/*
 * Turns the text form of an input script into an InputScript, one line at a time. Each line loses
 * its comment and is split into words; the first is the frame, and the second picks the script
 * call that gets the rest. Parsing stops at the first bad line, and an error text with that line's
 * number is returned in place of the steps gathered so far. Loading from a file reads it whole and
 * goes through the same parser.
 */
#include "engine/input/InputScriptFile.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

namespace zeph::engine {

namespace {

// The words are views into the line's own characters, so they last only as long as that text does;
// the text step relies on this to find a word's offset. A carriage return counts as a blank, so
// lines ending in CR LF split like the others.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        // Blanks at the end of the line leave j equal to i, and then no empty word is added.
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

// Succeeds only when the number takes up the whole word. "12x" fails, although out already holds
// 12 by then, so callers must not use out after a false.
template <class T>
bool Number(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The order of the tests matters: a single digit is the digit key, so "5" gives Alpha0 + 5, while
// a longer number such as "27" falls through to the last test and is taken as the key code itself.
bool Key(std::string_view name, KeyCode& out) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        out = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
        return true;
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        out = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
        return true;
    }
    int f = 0;
    // "F7" gives f = 7 and so F1 + 6. A lone "F" has already been taken as the letter.
    if (name.size() >= 2 && name[0] == 'F' && Number(name.substr(1), f) && f >= 1 && f <= 15) {
        out = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + f - 1);
        return true;
    }
    struct Named {
        std::string_view name;
        KeyCode key;
    };
    static constexpr Named kNamed[] = {{"Escape", KeyCode::Escape},  {"Return", KeyCode::Return},
                                       {"Space", KeyCode::Space},    {"Backspace", KeyCode::Backspace},
                                       {"Up", KeyCode::UpArrow},     {"Down", KeyCode::DownArrow},
                                       {"Left", KeyCode::LeftArrow}, {"Right", KeyCode::RightArrow}};
    for (const Named& n : kNamed) {
        if (n.name == name) {
            out = n.key;
            return true;
        }
    }
    int code = 0;
    if (Number(name, code) && code > 0) {
        out = static_cast<KeyCode>(code);
        return true;
    }
    return false;
}

}  // namespace

std::variant<InputScript, std::string> ParseInputScript(std::string_view text) {
    InputScript script;
    int lineNumber = 0;
    std::size_t start = 0;
    // The last line needs no newline: end then becomes text.size(), and start moves one past it,
    // which ends the loop. An empty text passes once as a blank line and gives an empty script.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string_view> w = Words(line);
        if (w.empty()) continue;
        auto bad = [&](std::string_view why) {
            return "input script line " + std::to_string(lineNumber) + ": " + std::string(why);
        };
        int frame = 0;
        // Frames need not rise from line to line; steps are added in the order of the lines.
        if (!Number(w[0], frame) || frame < 0) return bad("a step starts with its frame, 0 or more");
        if (w.size() < 2) return bad("a frame without a step");
        const std::string_view kind = w[1];
        int pointer = 0;
        if (kind == "press" || kind == "move") {
            ScreenPoint at{};
            if (w.size() < 4 || w.size() > 5 || !Number(w[2], at.x) || !Number(w[3], at.y))
                return bad(std::string(kind) + " needs x and y, and may take a pointer");
            if (w.size() == 5 && (!Number(w[4], pointer) || pointer < 0 || pointer > 9))
                return bad("a pointer is 0 to 9");
            if (kind == "press") {
                script.Press(frame, at, pointer);
            } else {
                // A path of one point lands on its start frame, so the spacing of 1 has no effect.
                script.MoveAlong(frame, {at}, 1, pointer);
            }
        } else if (kind == "release" || kind == "cancel") {
            if (w.size() > 3 || (w.size() == 3 && (!Number(w[2], pointer) || pointer < 0 || pointer > 9)))
                return bad(std::string(kind) + " takes at most a pointer, 0 to 9");
            if (kind == "release") {
                script.Release(frame, pointer);
            } else {
                script.Cancel(frame, pointer);
            }
        } else if (kind == "text") {
            // The rest of the line after one blank, as typed (a comment still ends it).
            const std::size_t at = static_cast<std::size_t>(w[1].data() - line.data()) + w[1].size() + 1;
            // In "50 text Ana Souza" the word "text" starts at offset 3 and is 4 long, so at is 8,
            // where "Ana" begins. Further blanks before the text are kept.
            if (w.size() < 3 || at >= line.size()) return bad("text needs the text to type");
            std::string_view typed = line.substr(at);
            while (!typed.empty() && (typed.back() == '\r' || typed.back() == ' ')) typed.remove_suffix(1);
            script.Type(frame, std::string(typed));
        } else if (kind == "key") {
            KeyCode key = KeyCode::None;
            if (w.size() != 4 || !Key(w[2], key) || (w[3] != "down" && w[3] != "up"))
                return bad("key needs a key name and down or up");
            if (w[3] == "down") {
                script.KeyPress(frame, key);
            } else {
                script.KeyRelease(frame, key);
            }
        } else {
            return bad("unknown step '" + std::string(kind) + "'");
        }
    }
    return script;
}

std::variant<InputScript, std::string> LoadInputScript(const std::string& path) {
    // Binary mode hands the bytes over unchanged on every platform; the parser deals with carriage
    // returns itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read the input script " + path;
    std::ostringstream text;
    text << in.rdbuf();
    return ParseInputScript(text.str());
}

}  // namespace zeph::engine
