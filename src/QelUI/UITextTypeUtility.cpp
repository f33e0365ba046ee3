#include "QelUI/UITextTypeUtility.h"

#include "engine/core/Log.h"

namespace zeph {

void UITextTypeUtility::TypeText(engine::Text* label, const std::string& text, float speed,
                                 UITextType::OnComplete onComplete) {
    if (!label) {
        engine::log::Warn("UITextTypeUtility.TypeText: no label");
        return;
    }
    auto* typer = label->gameObject()->GetComponent<UITextType>();
    // Added without the start step: it would otherwise retype the label's earlier text over this one.
    if (!typer) typer = label->gameObject()->AddComponent<UITextType>(false);
    if (!typer) return;
    typer->SetText(text, speed);
    typer->SetOnComplete(std::move(onComplete));
}

bool UITextTypeUtility::IsSkipable(engine::Text* label) {
    if (!label) return false;
    auto* typer = label->gameObject()->GetComponent<UITextType>();
    return typer && typer->IsSkipable();
}

void UITextTypeUtility::SkipTypeText(engine::Text* label) {
    if (!label) return;
    if (auto* typer = label->gameObject()->GetComponent<UITextType>()) typer->SkipTypeText();
}

}  // namespace zeph
