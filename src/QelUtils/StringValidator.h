#pragma once
// Identity-number checks.

#include <string_view>

namespace zeph {

// Stateless yes-or-no checks on a text's form; a true result says nothing about whether the number
// was issued.
class StringValidator {
  public:
    static bool IsIdNumber(std::string_view text);
    static bool CheckIdNumber18(std::string_view text);
    static bool CheckIdNumber15(std::string_view text);
    static bool IsAllNonAscii(std::string_view text);
};

}  // namespace zeph
