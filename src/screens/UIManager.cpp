/*
 * Finds or builds windows for the rest of the program and carries their clicks back to them.
 * GetWindow looks at the host's children first, then asks Probe for each template in turn and lets
 * Take move the matching copy under the host. Probed copies wait below an inactive holder and are
 * reused by later searches until taken. The touch blocker and the click delays stand apart from
 * this; a delay runs down only through calls to RefreshClickDelay.
 */
#include "screens/UIManager.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"

#include <algorithm>

namespace zeph {

using engine::GameObject;
using engine::Handle;
using engine::Transform;

namespace {

// A handle rather than a pointer, so Instance gives null once the host object is gone.
Handle<UIManager>& CurrentHost() {
    static Handle<UIManager> host;
    return host;
}

}  // namespace

UIManager* UIManager::Instance() {
    return CurrentHost().Get();
}

void UIManager::Awake() {
    CurrentHost() = this;
    if (hideOnStart) {
        Transform* host = transform();
        for (int i = 0; i < host->ChildCount(); ++i) {
            GameObject* child = host->GetChild(i)->gameObject();
            const bool listed = std::any_of(mEnterList.begin(), mEnterList.end(),
                                            [&](const Handle<GameObject>& h) { return h.Get() == child; });
            child->SetActive(listed);
        }
    }
    // A blocker assigned beforehand is kept. A new one is created active, and the unlock that
    // follows hides it so that it does not swallow all input.
    if (!mBlocker) mBlocker = CreateBlocker();
    LockUserTouch(false);
}

void UIManager::OnDestroy() {
    // Another host may have woken before this one is destroyed; its registration must then stay.
    if (CurrentHost().Get() == this) CurrentHost() = nullptr;
    // The holder has no parent, so it does not go with the host and must be destroyed here, along
    // with the copies still in it.
    if (GameObject* holder = holder_.Get()) engine::Destroy(holder);
}

// Slots match template names by index, so names may be appended later but not reordered. An
// emptied slot is built again on the next call.
GameObject* UIManager::Probe(std::size_t index) {
    if (probes_.size() < mTemplateList.size()) probes_.resize(mTemplateList.size());
    if (GameObject* built = probes_[index].Get()) return built;
    if (!holder_) {
        GameObject* holder = GameObject::Create("[UIManager templates]", nullptr);
        // Must be inactive before anything is built under it, or the copy's components would wake
        // during a mere search.
        holder->SetActive(false);
        holder_ = holder;
    }
    GameObject* built = engine::Templates::Instantiate(mTemplateList[index], holder_->transform());
    probes_[index] = built;
    return built;
}

// Needs a successful Probe of the same index first, since the slot is used without a check.
// Clearing the slot hands the copy over to the host, and a later search builds a new one.
GameObject* UIManager::Take(std::size_t index, bool active) {
    GameObject* window = probes_[index].Get();
    probes_[index] = nullptr;
    // Placed while hidden, so that the window's components wake already in place.
    window->SetActive(false);
    Transform* t = window->transform();
    t->SetParent(transform(), false);
    t->SetLocalScale(engine::Vec3::One());
    t->SetLocalRotation(engine::Quat::Identity());
    if (auto* rect = window->GetComponent<engine::RectTransform>()) {
        rect->SetLocalPosition(engine::Vec3::Zero());
        // Zero offsets put the edges on the anchors, so the window fills the host when its anchors
        // are stretched.
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    } else {
        t->SetLocalPosition(engine::Vec3::Zero());
    }
    window->SetActive(active);
    return window;
}

void UIManager::WarnMissing(std::string_view typeName) {
    const std::string name(typeName);
    if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return;
    warned_.push_back(name);
    engine::log::Error("UIManager: no window and no template for {}", name);
}

void UIManager::AddBtnListener(Transform* root) {
    if (!root) return;
    Handle<GameObject> target(root->gameObject());
    for (engine::Button* button : root->gameObject()->GetComponentsInChildren<engine::Button>(true)) {
        Handle<GameObject> clicked(button->gameObject());
        // Each call adds listeners, so wiring the same root twice would send every click twice.
        // The handles let a click do nothing if the window or the button has been destroyed.
        button->onClick.AddListener([target, clicked] {
            GameObject* go = target.Get();
            GameObject* b = clicked.Get();
            // The cast to Object matters: ClickedObject asks the message for exactly that pointer
            // type.
            if (go && b) go->SendMessage("OnBtnClick", engine::MessageArg(static_cast<engine::Object*>(b)));
        });
    }
}

void UIManager::AddToggleListener(Transform* root) {
    if (!root) return;
    Handle<GameObject> target(root->gameObject());
    for (engine::Toggle* toggle : root->gameObject()->GetComponentsInChildren<engine::Toggle>(true)) {
        Handle<engine::Toggle> changed(toggle);
        toggle->onValueChanged.AddListener([target, changed](bool) {
            GameObject* go = target.Get();
            engine::Toggle* t = changed.Get();
            if (go && t) go->SendMessage("OnToggle", engine::MessageArg(static_cast<engine::Object*>(t)));
        });
    }
}

GameObject* UIManager::ClickedObject(const engine::MessageArg& arg) {
    const auto* object = arg.Get<engine::Object*>();
    if (!object || !*object) return nullptr;
    if (auto* go = dynamic_cast<GameObject*>(*object)) return go;
    if (auto* component = dynamic_cast<engine::Component*>(*object)) return component->gameObject();
    return nullptr;
}

std::string_view UIManager::ClickedName(const engine::MessageArg& arg) {
    const GameObject* go = ClickedObject(arg);
    return go ? std::string_view(go->Name()) : std::string_view();
}

// The argument's type picks the overload: true or false switches the lock, while 2.0f locks for
// two seconds. An integer literal fits both equally and does not compile.
void UIManager::LockUserTouch(bool on) {
    GameObject* blocker = mBlocker.Get();
    if (!blocker) return;
    blocker->transform()->SetAsLastSibling();
    blocker->SetActive(on);
}

void UIManager::LockUserTouch(float seconds) {
    LockUserTouch(true);
    // Invoke finds the method by this text, which must match the name given in RegisterMethods.
    if (mBlocker) Invoke("UnlockUserTouch", seconds);
}

GameObject* UIManager::CreateBlocker() {
    auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>(true);
    Transform* parent = canvas ? canvas->transform() : transform();
    GameObject* blocker = GameObject::Create("[Blocker]", parent);
    auto* own = blocker->AddComponent<engine::Canvas>();
    own->overrideSorting = true;
    own->sortingOrder = 29999;
    auto* image = blocker->AddComponent<engine::Image>();
    // Fully transparent, yet still a graphic that catches the pointer, so touches stop here
    // without anything being seen.
    image->color = {1, 1, 1, 0};
    engine::EnsureRectTransform(blocker)->StretchToParent();
    blocker->AddComponent<engine::Button>();
    return blocker;
}

void UIManager::SetupSortingOrder(GameObject* go, bool raycast, int order) {
    if (!go) return;
    auto* canvas = go->GetComponent<engine::Canvas>();
    if (!canvas) canvas = go->AddComponent<engine::Canvas>();
    auto* group = go->GetComponent<engine::CanvasGroup>();
    if (!group) group = go->AddComponent<engine::CanvasGroup>();
    // The engine's canvases hit-test their graphics themselves: the ray-caster switch is the group's.
    group->blocksRaycasts = raycast;
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

void UIManager::ResetClickDelay(const std::string& name, float seconds) {
    // The key list gets a name once, however often its delay is reset, so each refresh subtracts
    // the frame time once per name.
    if (clickDelay.find(name) == clickDelay.end()) clickDelayKeys.push_back(name);
    clickDelay[name] = seconds;
}

void UIManager::RefreshClickDelay() {
    const float dt = engine::Time::DeltaTime();
    for (const std::string& key : clickDelayKeys) {
        float& left = clickDelay[key];
        // A delay of 0.5 with frames of 0.2 goes to 0.3, 0.1 and then -0.1, where it stops and
        // counts as over.
        if (left > 0) left -= dt;
    }
}

bool UIManager::IsClickDelay(std::string_view name) const {
    // An unknown name has no delay, and looking it up adds no entry.
    const auto it = clickDelay.find(name);
    return it != clickDelay.end() && it->second > 0;
}

void UIManager::RefreshDialogNums() {
    int visible = 0;
    Transform* host = transform();
    for (int i = 0; i < host->ChildCount(); ++i)
        visible += host->GetChild(i)->gameObject()->ActiveSelf() ? 1 : 0;
    // Hidden children do not count: three visible ones give 2.
    dialogNums = visible - 1;
}

bool UIManager::IsTouchedUI() {
    return engine::EventSystem::IsPointerOverGameObject();
}

// Looks at direct children only, hidden ones included, and returns the first in sibling order if
// several share the name.
GameObject* UIManager::GetWindowByName(std::string_view name) const {
    const Transform* host = transform();
    for (int i = 0; i < host->ChildCount(); ++i) {
        GameObject* child = host->GetChild(i)->gameObject();
        if (child->Name() == name) return child;
    }
    return nullptr;
}

}  // namespace zeph
