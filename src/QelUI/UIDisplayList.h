/*
 * The single-value overloads wrap their argument in a list of one, so each SetDisplay call
 * replaces what was shown instead of adding to it.
 */
#pragma once
// Shows children by name or position.

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace zeph {

class UIDisplayList : public engine::ComponentT<UIDisplayList> {
  public:
    std::vector<int> _indexList;

    void SetDisplay(const std::string& name) { SetDisplay(std::vector<std::string>{name}); }
    void SetDisplay(const std::vector<std::string>& names);
    void SetDisplay(int index) { SetDisplay(std::vector<int>{index}); }
    void SetDisplay(const std::vector<int>& indexes);
    [[nodiscard]] std::vector<engine::GameObject*> GetDisplayObjects() const;
    // Null when no child is active.
    [[nodiscard]] engine::GameObject* GetDisplayFirst() const;
    // Goes through the active children in sibling order; an empty function is accepted and does
    // nothing.
    void ForEachDisplayChild(const std::function<void(engine::Transform*)>& action) const;
    void UpdateDisplayChild(const std::function<void(engine::Transform*)>& action) const { (void)action; }
};

}  // namespace zeph
