#pragma once
// LogConsole: the in-game log console of debug builds: the last lines of the engine log in a text,
// newest at the bottom. It reads the log only while it is shown.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/Text.h"

#include <deque>
#include <memory>
#include <string>

namespace zeph {

class LogConsole : public engine::ComponentT<LogConsole> {
  public:
    static constexpr std::size_t kLines = 14;
    static constexpr std::size_t kLineBytes = 90;

    engine::Handle<engine::Text> output;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    [[nodiscard]] const std::deque<std::string>& Shown() const { return shown_; }

  private:
    std::unique_ptr<engine::log::Capture> capture_;
    std::deque<std::string> shown_;
};

}  // namespace zeph
