/*
 * Declares the state and handles of a foldable area. Awake, OnDestroy and OnClick are the entry
 * points, and listeners hear of changes through an event carrying a bool.
 */
#pragma once
// Folds an area open and closed.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/UiEvent.h"
#include "engine/ui/widgets/Button.h"

namespace zeph {

class UIDropList : public engine::ComponentT<UIDropList> {
  public:
    engine::Handle<engine::Transform> contentLayout;
    engine::Handle<engine::RectTransform> contentArea;
    engine::Handle<engine::Button> m_Button;
    engine::UiEvent<bool> onChangeDisplay;
    engine::Vec2 _dropListSize;
    bool isMoving = false;
    float minSize = 128;

    [[nodiscard]] bool isShow() const { return isShow_; }
    // Stores the flag and does nothing else: no resizing happens here and onChangeDisplay is not
    // raised.
    void SetIsShow(bool show) { isShow_ = show; }
    void Awake() override;
    void OnDestroy() override;
    void OnClick();

  private:
    bool isShow_ = false;
};

}  // namespace zeph
