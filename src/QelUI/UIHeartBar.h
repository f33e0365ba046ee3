#pragma once
// A row of hearts filled in turn by one progress value.

#include "engine/core/Component.h"
#include "engine/ui/UiColor.h"

namespace zeph {

class UIHeartBar : public engine::ComponentT<UIHeartBar> {
  public:
    int maxCount = 3;
    engine::UiColor heartColor = engine::UiColor::White();
    float _progress = 1;
    bool _refresh_flag = false;

    [[nodiscard]] engine::UiColor HeartColor() const { return heartColor; }
    void SetHeartColor(engine::UiColor c);
    [[nodiscard]] float Progress() const { return _progress; }
    void SetProgress(float p);
    void Update() override;
    void UpdateBarState();
};

}  // namespace zeph
