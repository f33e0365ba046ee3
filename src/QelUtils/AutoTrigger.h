#pragma once
// AutoTrigger: named one-shot flags for the component that owns a scene object. Flags set in the frame
// the AutoTrigger is made are cleared at the end of that frame (by a routine on the object's first
// component); flags set later stay set for the object's life.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

class AutoTrigger {
  public:
    // Without a component that can run routines on `obj` nothing clears the first frame's flags (logged).
    explicit AutoTrigger(engine::GameObject* obj);

    // Each name is kept once.
    void SetTrigger(std::string_view name);
    // Reading does not clear the flag.
    [[nodiscard]] bool GetTrigger(std::string_view name) const;

    [[nodiscard]] const std::vector<std::string>& Flags() const { return *_boolCaches; }
    [[nodiscard]] engine::Component* Mono() const { return mono.Get(); }

  private:
    // Shared with the clearing routine, which may outlive this object.
    std::shared_ptr<std::vector<std::string>> _boolCaches;
    engine::Handle<engine::Component> mono;
};

}  // namespace zeph
