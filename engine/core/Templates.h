#pragma once
// Object templates: named builder functions that build an object tree (with its components and their
// fields set) and return its root. Game code instantiates them by name.

#include <functional>
#include <string>
#include <string_view>

namespace zeph::engine {

class GameObject;
class Transform;

class Templates {
  public:
    // Builds under `parent` (null: a root of the active scene) and returns the root.
    using Builder = std::function<GameObject*(Transform* parent)>;

    // Registering a name again replaces its builder.
    static void Register(std::string name, Builder builder);
    [[nodiscard]] static bool Has(std::string_view name);
    // The new root, placed under `parent` keeping its local values. An unknown name logs one line and
    // gives null.
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
};

}  // namespace zeph::engine
