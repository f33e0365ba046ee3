#pragma once
// UIManager: the window host of scene "Game". Every window is a direct child of the host's object; a
// window is found by its component type, or built from the first template (a registered builder) that
// carries that type, and then set up by the caller through its own Init or Open. The host keeps no stack:
// windows close themselves by hiding. It also wires window buttons to their window's one click handler,
// owns the full-screen touch blocker and a table of per-name click delays.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/time/Time.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

class UIManager : public engine::ComponentT<UIManager> {
  public:
    // Set on the host of scene "Game": at creation only the children of mEnterList stay visible.
    bool hideOnStart = false;
    // Template names, searched in order for a window type that is not a child yet.
    std::vector<std::string> mTemplateList;
    engine::Handle<engine::GameObject> mBlocker;
    std::vector<engine::Handle<engine::GameObject>> mEnterList;
    int dialogNums = 0;
    std::map<std::string, float, std::less<>> clickDelay;
    std::vector<std::string> clickDelayKeys;

    // The host of the current scene; null when there is none.
    [[nodiscard]] static UIManager* Instance();

    static void RegisterMethods(engine::MethodTable<UIManager>& t) {
        t.Add("UnlockUserTouch", &UIManager::UnlockUserTouch);
    }

    void Awake() override;
    void OnDestroy() override;

    // The first direct child with a T, shown or hidden as asked; else a copy of the first template with
    // a T, placed to fill the host; else null (logged once per type).
    template <class T>
    T* GetWindow(bool active);
    template <class T>
    T* OpenWindow(bool active) {
        return GetWindow<T>(active);
    }
    template <class T>
    [[nodiscard]] bool IsWindowOpen() const;
    // The name of the first template whose root carries a T; empty when none does.
    template <class T>
    std::string GetFromTemplate();

    // Every button below `root` (hidden ones too) sends "OnBtnClick" with the clicked button's object to
    // `root`'s object. Buttons added later are not wired.
    static void AddBtnListener(engine::Transform* root);
    // Every toggle below `root` sends "OnToggle" with the toggle on each change of value.
    static void AddToggleListener(engine::Transform* root);
    // The object a click message carries (a button's object, or the button itself); null for others.
    [[nodiscard]] static engine::GameObject* ClickedObject(const engine::MessageArg& arg);
    [[nodiscard]] static std::string_view ClickedName(const engine::MessageArg& arg);

    void LockUserTouch(bool on);
    void LockUserTouch(float seconds);
    engine::GameObject* CreateBlocker();

    static void SetupSortingOrder(engine::GameObject* go, bool raycast, int order);
    void ResetClickDelay(const std::string& name, float seconds);
    void RefreshClickDelay();
    [[nodiscard]] bool IsClickDelay(std::string_view name) const;
    void RefreshDialogNums();
    [[nodiscard]] static bool IsTouchedUI();
    [[nodiscard]] engine::GameObject* GetWindowByName(std::string_view name) const;

  private:
    void UnlockUserTouch() { LockUserTouch(false); }
    // Builds template `index` (once) under the hidden holder, so its components can be looked at without
    // waking them; the built tree becomes the window when it is taken.
    engine::GameObject* Probe(std::size_t index);
    engine::GameObject* Take(std::size_t index, bool active);
    void WarnMissing(std::string_view typeName);

    engine::Handle<engine::GameObject> holder_;
    std::vector<engine::Handle<engine::GameObject>> probes_;
    std::vector<std::string> warned_;
};

// ---- templates ---------------------------------------------------------------------------------------

template <class T>
T* UIManager::GetWindow(bool active) {
    engine::Transform* host = transform();
    for (int i = 0; i < host->ChildCount(); ++i) {
        engine::GameObject* child = host->GetChild(i)->gameObject();
        if (T* window = child->GetComponent<T>()) {
            child->SetActive(active);
            return window;
        }
    }
    for (std::size_t i = 0; i < mTemplateList.size(); ++i) {
        engine::GameObject* probe = Probe(i);
        if (!probe || !probe->GetComponent<T>()) continue;
        engine::GameObject* window = Take(i, active);
        return window->GetComponent<T>();
    }
    WarnMissing(typeid(T).name());
    return nullptr;
}

template <class T>
bool UIManager::IsWindowOpen() const {
    const T* window = gameObject()->GetComponentInChildren<T>(false);
    return window && window->gameObject()->ActiveSelf();
}

template <class T>
std::string UIManager::GetFromTemplate() {
    for (std::size_t i = 0; i < mTemplateList.size(); ++i) {
        engine::GameObject* probe = Probe(i);
        if (probe && probe->GetComponent<T>()) return mTemplateList[i];
    }
    return {};
}

}  // namespace zeph
