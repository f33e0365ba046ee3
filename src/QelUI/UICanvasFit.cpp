#include "QelUI/UICanvasFit.h"
#include "QelUI/CanvasAutoFit.h"
#include "QelUI/FSMClearSignals.h"
#include "QelUI/GrayMaterial.h"
#include "QelUI/ScrollSync.h"
#include "QelUI/UIButtonSlider.h"
#include "QelUI/UIImageGray.h"
#include "QelUI/UIImageGraySingle.h"
#include "QelUI/UILoadingDot.h"

#include "audio_fx/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>
#include <map>
#include <unordered_set>

namespace zeph {

namespace {

float ScreenRatio() {
    const engine::Vec2 s = engine::UI::ScreenSize();
    return s.y > 0 ? s.x / s.y : 0;
}

engine::Handle<UICanvasFit>& LiveFit() {
    static engine::Handle<UICanvasFit> live;
    return live;
}

// Which images carry a grey material. Keyed by the image, checked against its life on every look-up.
struct GrayEntry {
    engine::Handle<engine::Image> image;
    std::shared_ptr<GrayMaterial> material;
};
std::map<const engine::Image*, GrayEntry>& GrayMaterials() {
    static std::map<const engine::Image*, GrayEntry> table;
    return table;
}

void PutGray(engine::Image* image, const std::shared_ptr<GrayMaterial>& material) {
    std::erase_if(GrayMaterials(), [](const auto& kv) { return !kv.second.image; });
    GrayMaterials()[image] = {image, material};
}

// The material's ratio, drawn by every live image that still carries it (another grey component may
// have taken an image over since).
void ApplyGray(const std::shared_ptr<GrayMaterial>& material) {
    if (!material) return;
    for (auto& [key, entry] : GrayMaterials()) {
        if (engine::Image* image = entry.image.Get(); image && entry.material == material) {
            image->grey = material->_GrayRatio;
        }
    }
}

}  // namespace

std::shared_ptr<GrayMaterial> GrayMaterialOf(const engine::Image* image) {
    auto it = GrayMaterials().find(image);
    if (it == GrayMaterials().end() || it->second.image.Get() != image) return nullptr;
    return it->second.material;
}

void CanvasAutoFit::Start() {
    if (auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>()) {
        scaler->matchWidthOrHeight = ScreenRatio() > 0.5625f ? 1.0f : 0.0f;
    }
}

UICanvasFit* UICanvasFit::Instance() {
    return LiveFit().Get();
}

float UICanvasFit::GetScreenRatioVertical() {
    return ScreenRatio();
}

void UICanvasFit::Awake() {
    LiveFit() = this;
    scaler = gameObject()->GetComponent<engine::CanvasScaler>();
    if (ScreenRatio() >= 0.7f && scaler) {
        scaler->matchWidthOrHeight = 1;
        isMatchedHeightFull = true;
    }
}

void UICanvasFit::OnDestroy() {
    if (LiveFit().Get() == this) LiveFit().Reset();
}

void UIImageGraySingle::Awake() {
    material = std::make_shared<GrayMaterial>();
    if (auto* image = gameObject()->GetComponent<engine::Image>()) PutGray(image, material);
    SetIsGray(false);
}

void UIImageGraySingle::SetIsGray(bool gray) {
    if (material) material->_GrayRatio = gray ? 1.0f : 0.0f;
    ApplyGray(material);
}

void UIImageGray::Awake() {
    // Any number of excluded images is accepted (the table once held ten).
    std::unordered_set<const engine::Image*> keep;
    for (const auto& image : exitGrayArr) {
        if (image) keep.insert(image.Get());
    }
    material = std::make_shared<GrayMaterial>();
    // Active means active below this object: the hierarchy's own flags may not be set yet while it is
    // being activated.
    const auto activeHere = [this](const engine::Image* image) {
        for (const engine::Transform* t = image->transform(); t; t = t->Parent()) {
            if (!t->gameObject()->ActiveSelf()) return false;
            if (t == transform()) return true;
        }
        return false;
    };
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true)) {
        if (activeHere(image) && !keep.contains(image)) PutGray(image, material);
    }
    SetIsGray(false);
}

void UIImageGray::SetIsGray(bool gray) {
    if (material) material->_GrayRatio = gray ? 1.0f : 0.0f;
    ApplyGray(material);
}

void ScrollSync::LateUpdate() {
    engine::ScrollRect* target = targetScroll.Get();
    engine::ScrollRect* own = ownScroll.Get();
    if (!target || !own || !target->content || !own->content) return;
    const engine::Vec2 size = target->content->rect().size();
    const engine::Vec2 wanted{size.x, own->content->rect().height};
    if (!(size == wanted)) {
        target->content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, wanted.y);
    }
    if (target->verticalNormalizedPosition() != own->verticalNormalizedPosition()) {
        target->SetVerticalNormalizedPosition(own->verticalNormalizedPosition());
    }
}

void FSMClearSignals::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    for (const std::string& name : ClearEnter) animator.ResetTrigger(name);
}

void FSMClearSignals::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    for (const std::string& name : ClearExit) animator.ResetTrigger(name);
}

void UILoadingDot::Start() {
    text = gameObject()->GetComponent<engine::Text>();
    engine::Text* label = text.Get();
    if (!label) {
        engine::log::Warn("UILoadingDot on '{}': no text", gameObject()->Name());
        return;
    }
    baseText = label->text;
    engine::Sequence seq = engine::Sequence::Create();
    engine::Handle<engine::Text> target(label);
    for (const char* dots : {".", "..", "...", ""}) {
        const std::string shown = baseText + dots;
        seq.Append(engine::Tween::Text(label->text, shown, 0.01f, [target](std::string_view s) {
            if (target) target->text = std::string(s);
        }));
        seq.AppendInterval(0.25f);
    }
    seq.SetLoops(engine::kInfiniteLoops).SetLink(label->Watch());
    loop_ = seq;
}

void UILoadingDot::OnDestroy() {
    loop_.Kill();
}

void UIButtonSlider::Awake() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) {
        engine::log::Warn("UIButtonSlider on '{}': no button", gameObject()->Name());
        return;
    }
    engine::Handle<engine::Component> self(this);
    button->onClick.AddListener([self, this] {
        if (self) Toggle();
    });
}

void UIButtonSlider::Toggle() {
    const int next = state == 0 ? 1 : 0;
    AudioManager::Instance().Play("Click", 1);
    UpdateState(next);
}

void UIButtonSlider::UpdateState(int newState) {
    state = newState;
    if (UISwitchChild* knob = sliderImage.Get()) {
        knob->SetIndex(newState);
        if (!localPosArr.empty()) {
            const int i = std::clamp(newState, 0, static_cast<int>(localPosArr.size()) - 1);
            engine::TweenFx::DOLocalMove(knob->transform(), localPosArr[static_cast<std::size_t>(i)], 0.3f);
        }
    }
    if (onToggle) onToggle(newState);
}

}  // namespace zeph
