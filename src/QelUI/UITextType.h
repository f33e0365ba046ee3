#pragma once
// Types a text into its label character by character, honouring speed marks ("[speed=0.2]") and keeping
// rich-text tags whole while typing (every step shows closed tags). UITextTypeUtility drives it from code.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/events/UiEvent.h"
#include "engine/ui/graphics/Text.h"

#include <functional>
#include <string>
#include <string_view>

namespace zeph {

class UITextType : public engine::ComponentT<UITextType> {
  public:
    using OnComplete = std::function<void()>;

    UITextType() = default;
    // With activeAtStart false the creation step leaves the label alone.
    explicit UITextType(bool activeAtStartValue) : activeAtStart(activeAtStartValue) {}
    UITextType(const UITextType& other);

    bool activeAtStart = true;
    float delay = 0.1f;
    float _defaultSpeed = 0.05f;
    engine::UiEvent<> OnTyping;
    engine::UiEvent<> OnTypeComplete;
    engine::Handle<engine::Text> label;
    std::string _currentText;
    std::string _finalText;
    OnComplete _onCompleteCallback;

    void Awake() override;

    void Init();
    void SetText(const std::string& text, float speed = -1);
    void SkipTypeText();
    [[nodiscard]] bool IsSkipable() const { return typing_.IsRunning(); }
    void SetOnComplete(OnComplete onComplete) { _onCompleteCallback = std::move(onComplete); }
    // The text without its speed marks; a mark with no closing "]" runs to the end of the text.
    [[nodiscard]] static std::string ReplaceSpeed(std::string_view text);

    engine::Routine DelaySetText(float delaySeconds);
    engine::Routine TypeText(std::string text);

  private:
    void ShowLabel(const std::string& text);
    engine::RoutineHandle typing_;
};

}  // namespace zeph
