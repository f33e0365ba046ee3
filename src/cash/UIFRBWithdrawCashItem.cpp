/*
 * Turns a colour text into a UiColor, checking the whole text before it parses a digit, so the
 * parsing needs no error path.
 */
#include "cash/UIFRBWithdrawCashItem.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace zeph {

engine::UiColor UIFRBWithdrawCashItem::htmlToColor(std::string_view text) {
    const engine::UiColor grey{0.705f, 0.705f, 0.705f, 1.0f};
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The length is tested first, so an empty text is never indexed.
    if (lower.size() != 7 || lower[0] != '#') return grey;
    if (!std::all_of(lower.begin() + 1, lower.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
        engine::log::Warn("UIFRBWithdrawCashItem: '{}' is not a colour; grey instead",
                          engine::log::Printable(text));
        return grey;
    }
    float channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The digits of channel i start at 1 + 2 * i: "#FF8000" splits into ff, 80 and 00, which
        // give 1, 128/255 = 0.502 and 0.
        const char* first = lower.data() + 1 + 2 * i;
        int value = 0;
        std::from_chars(first, first + 2, value, 16);
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], 1.0f};
}

}  // namespace zeph
