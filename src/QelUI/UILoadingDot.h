/*
 * Keeps the label, its original text and the running sequence, which Start sets up and OnDestroy
 * ends.
 */
#pragma once
// An animated "loading..." ellipsis.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"

#include <string>

namespace zeph {

class UILoadingDot : public engine::ComponentT<UILoadingDot> {
  public:
    engine::Handle<engine::Text> text;
    std::string baseText;

    void Start() override;
    void OnDestroy() override;

  private:
    engine::TweenHandle loop_;
};

}  // namespace zeph
