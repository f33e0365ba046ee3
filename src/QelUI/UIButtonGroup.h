#pragma once
// Child layouts and groups: UIButtonGroup reports child clicks by name or position; UILayoutFill keeps a
// number of copies of a template child; UIGridPattern places children on a grid drawn by a pattern text
// ("111,000,111"); UICircleLayout places children on a circle.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace zeph {

class UIButtonGroup : public engine::ComponentT<UIButtonGroup> {
  public:
    enum class Mode { Name = 0, Index = 1 };
    using ButtonEvent = engine::UiEvent<std::string>;
    using ButtonIndexEvent = engine::UiEvent<int>;

    Mode mode = Mode::Index;
    ButtonEvent OnButtonDown;
    ButtonIndexEvent OnButtonDownIndex;
    int lastSelectIndex = 0;
    std::string lastSelectName;
    engine::Handle<engine::GameObject> lastSelectObject;

    void Awake() override;
    void OnButtonClick(engine::GameObject* obj);
};

class UILayoutFill : public engine::ComponentT<UILayoutFill> {
  public:
    int maxCount = 8;
    engine::Handle<engine::GameObject> templateObject;  // `template` in scene data; the first child if unset
    bool fillOnCreate = true;

    void Awake() override {
        if (fillOnCreate) FillChild(maxCount);
    }
    void FillChild(int count);
    void ForEachChild(const std::function<void(int, engine::Transform*)>& callback) const;
};

class UIGridPattern : public engine::ComponentT<UIGridPattern> {
  public:
    std::string pattern = "111,000,111";
    int angle = 0;
    float gridSize = 70;
    std::vector<engine::Vec2> patternPos;

    void LoadFromData(const std::string& patternText, int angleDegrees);
    void UpdateDisplay();

    [[nodiscard]] static std::vector<engine::Vec2> GetArrayPos(const std::string& patternText,
                                                               int angleDegrees);
    [[nodiscard]] static std::vector<std::vector<int>> GetArrayData(const std::string& patternText,
                                                                    int angleDegrees);
    [[nodiscard]] static std::vector<std::vector<int>> ConvertToIntArray2D(const std::string& patternText);
    [[nodiscard]] static std::vector<std::vector<char>> ConvertToCharArray2D(const std::string& patternText);
};

class UICircleLayout : public engine::ComponentT<UICircleLayout> {
  public:
    enum class ModeEnum { AverageFill = 0, FixedStep = 1 };
    static constexpr float ONE_CIRCLE = 360;

    bool lookAtToPivot = false;
    float offset = 0;
    float spacing = 0;
    float radius = 0;
    ModeEnum mode = ModeEnum::AverageFill;

    void ManualUpdateLayout() { Execute(); }
    void Execute();
    // Children were added, removed or reordered.
    void OnTransformChildrenChanged() override { Execute(); }
};

}  // namespace zeph
