#pragma once
// Plays named frame animations on an image.

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace zeph {

class UIFrameAnimate : public engine::ComponentT<UIFrameAnimate> {
  public:
    struct AniData {
        std::string name;
        std::vector<std::shared_ptr<const engine::Sprite>> sprites;
        float speed = 1;  // seconds per frame
        bool loop = true;
    };

    std::vector<AniData> aniDataList;
    float timer = 0;
    int curFrameIndex = 0;
    int _aniIndex = 0;
    std::string _aniName;

    // The animation chosen last, or null before one is chosen (kept as a position, so that editing the
    // list never leaves it dangling).
    [[nodiscard]] const AniData* curAniData() const {
        return chosen_ >= 0 && chosen_ < static_cast<int>(aniDataList.size())
                   ? &aniDataList[static_cast<std::size_t>(chosen_)]
                   : nullptr;
    }

    [[nodiscard]] int aniIndex() const { return _aniIndex; }
    void SetAniIndex(int value);
    [[nodiscard]] const std::string& aniName() const { return _aniName; }
    void SetAniName(const std::string& name) { SetAnimation(name); }
    void SetAnimation(int index);
    void SetAnimation(const std::string& name);
    void UpdateFrame();
    void Update() override;

  private:
    int chosen_ = -1;
};

}  // namespace zeph
