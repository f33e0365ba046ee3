#pragma once
// The system clipboard when a window is up (SDL's), a process-local one when headless.

#include <string>
#include <string_view>

namespace zeph::engine {

class Clipboard {
  public:
    static void SetText(std::string_view text);
    [[nodiscard]] static std::string GetText();
};

}  // namespace zeph::engine
