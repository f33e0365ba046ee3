#pragma once
// Template objects by resource path, the way the pools load what they clone. A path names an object
// template (engine/core/Templates.h); the first load builds it once under a hidden, inactive holder
// that survives scene loads, so the template itself never runs and the same object serves every later
// load, as a loaded asset would. An unknown path reads as null without a log line: the callers log
// their own message.

#include <string_view>

namespace zeph::engine {
class GameObject;
}

namespace zeph {

class TemplateAssets {
  public:
    [[nodiscard]] static engine::GameObject* Load(std::string_view path);
};

}  // namespace zeph
