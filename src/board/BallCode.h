#pragma once
// BallCode: the level-string codes of the ball kinds. A lower-case code is a plain ball, the upper-case
// letter the same kind under a cloud; every other text reads as a plain red ball (a text of two letters
// is no code).

#include "board/BallColor.h"

#include <string_view>

namespace zeph {

class BallCode {
  public:
    // The kinds with a code, in code order: a-n, then y and z.
    static constexpr std::string_view kPlainCodes = "abcdefghijklmnyz";
    static constexpr std::string_view kCloudCodes = "ABCDEFGHIJKLMNYZ";

    // Is `c` one of the 32 codes of a ball?
    [[nodiscard]] static constexpr bool IsCode(char c) {
        return kPlainCodes.find(c) != std::string_view::npos || kCloudCodes.find(c) != std::string_view::npos;
    }
    [[nodiscard]] static constexpr BallColor ToColor(char c) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c >= 'a' && c <= 'n') return static_cast<BallColor>(c - 'a' + 1);
        if (c == 'y') return BallColor::random;
        if (c == 'z') return BallColor::doubleball;
        return BallColor::red;
    }
    [[nodiscard]] static constexpr bool IsCloud(char c) {
        return kCloudCodes.find(c) != std::string_view::npos;
    }
    [[nodiscard]] static constexpr BallColor ToColor(std::string_view code) {
        return code.size() == 1 ? ToColor(code[0]) : BallColor::red;
    }
    [[nodiscard]] static constexpr bool IsCloud(std::string_view code) {
        return code.size() == 1 && IsCloud(code[0]);
    }
    // The plain code of a kind that has one; '0' for the others.
    [[nodiscard]] static constexpr char CodeOf(BallColor color) {
        const int v = ball_kind::Value(color);
        if (v >= 1 && v <= 14) return static_cast<char>('a' + v - 1);
        if (color == BallColor::random) return 'y';
        if (color == BallColor::doubleball) return 'z';
        return '0';
    }
};

}  // namespace zeph
