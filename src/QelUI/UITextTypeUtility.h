#pragma once
// Drives a UITextType from code.

#include "QelUI/UITextType.h"
#include "engine/ui/graphics/Text.h"

#include <string>

namespace zeph {

class UITextTypeUtility {
  public:
    static void TypeText(engine::Text* label, const std::string& text, float speed = 0.05f,
                         UITextType::OnComplete onComplete = nullptr);
    static bool IsSkipable(engine::Text* label);
    static void SkipTypeText(engine::Text* label);
};

}  // namespace zeph
