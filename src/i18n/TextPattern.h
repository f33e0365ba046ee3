#pragma once
// TextPattern: fills the numbered placeholders {0}, {1}, ... of a localised text, the way screens use a
// looked-up text as a pattern for their numbers. Only {n} with n below the argument count is replaced;
// anything else (a stray brace, {5} with two arguments, {x}, {0:F2}) is left exactly as written, so a
// translator's slip shows on screen instead of breaking the screen.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace zeph {

class TextPattern {
  public:
    [[nodiscard]] static std::string Format(std::string_view pattern, std::span<const std::string> args);
    [[nodiscard]] static std::string Format(std::string_view pattern,
                                            std::initializer_list<std::string> args) {
        return Format(pattern, std::span<const std::string>(args.begin(), args.size()));
    }
};

}  // namespace zeph
