/*
 * Maps between palette indices, one-character level codes and keys. A single string of sixteen
 * letters serves both directions: a letter's place gives its odd index, and its case chooses
 * between that and the even index after it.
 */
#include "board/editor/EditorPalette.h"

namespace zeph {
namespace {

using engine::KeyCode;

// The lower-case code of odd index 2k + 1; the even index 2k + 2 is its upper case.
constexpr std::string_view kBallCodes = "yabcdezfghijklmn";

}  // namespace

const std::array<EditorPalette::KeyEntry, 18>& EditorPalette::Keys() {
    static constexpr std::array<KeyEntry, 18> kKeys = {{
        {KeyCode::Space, kEmpty},
        {KeyCode::F15, 1},
        {KeyCode::A, 3},
        {KeyCode::F, 5},
        {KeyCode::C, 7},
        {KeyCode::D, 9},
        {KeyCode::E, 11},
        {KeyCode::W, 13},
        {KeyCode::Z, 15},
        {KeyCode::S, 17},
        {KeyCode::Alpha1, 19},
        {KeyCode::Alpha2, 21},
        {KeyCode::Alpha3, 23},
        {KeyCode::Alpha5, 25},
        {KeyCode::Alpha4, 27},
        {KeyCode::X, 29},
        {KeyCode::V, 31},
        {KeyCode::Q, kCloudPlaceholder},
    }};
    return kKeys;
}

std::string EditorPalette::CodeOf(int index) {
    if (index == kEmpty || index == kCloudPlaceholder) return "0";
    if (index < 0 || index >= kCount) return std::to_string(index);
    // Integer division pairs the indices: 3 and 4 both give place 1, which is 'a', and the even
    // one is then raised to 'A'.
    const char lower = kBallCodes[static_cast<std::size_t>((index - 1) / 2)];
    const bool upper = index % 2 == 0;
    return std::string(1, upper ? static_cast<char>(lower - 'a' + 'A') : lower);
}

int EditorPalette::IndexOf(std::string_view code) {
    if (code.size() != 1) return kEmpty;
    const char c = code[0];
    const bool upper = c >= 'A' && c <= 'Z';
    const char lower = upper ? static_cast<char>(c - 'A' + 'a') : c;
    const std::size_t k = kBallCodes.find(lower);
    if (k == std::string_view::npos) return kEmpty;
    // For example 'B' is found as 'b' at place 2, giving 2 * 2 + 1 + 1 = 6.
    return static_cast<int>(2 * k + 1) + (upper ? 1 : 0);
}

bool EditorPalette::InPalette(char c) {
    // '0' needs its own test because IndexOf answers 0 both for it and for unknown text.
    return c == '0' || IndexOf(std::string_view(&c, 1)) != kEmpty;
}

int EditorPalette::Choose(const KeyEntry& entry, int selected) {
    if (entry.index == kEmpty || entry.index == kCloudPlaceholder) return entry.index;
    // With 3 selected the A key gives 4, and with 4 selected it gives 3 again.
    return selected == entry.index ? entry.index + 1 : entry.index;
}

}  // namespace zeph
