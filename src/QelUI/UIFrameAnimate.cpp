/*
 * Steps an Image through the sprites of a chosen animation. The setters pick an entry by index or
 * name and draw at once, while Update adds up frame time and redraws whenever the entry's speed
 * has passed.
 */
#include "QelUI/UIFrameAnimate.h"

#include "QelUI/UIGroupFade.h"
#include "QelUI/UIHorseRaceLamp.h"
#include "QelUI/UIInputCounter.h"
#include "QelUI/UISafeArea.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/Image.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zeph {

void UIFrameAnimate::SetAniIndex(int value) {
    if (value == _aniIndex) return;
    _aniIndex = value;
    SetAnimation(value);
}

// The empty check must come first, because a clamp with an upper bound of -1 is undefined. With 3
// entries, index 7 picks 2 and -1 picks 0.
void UIFrameAnimate::SetAnimation(int index) {
    if (aniDataList.empty()) return;
    chosen_ = std::clamp(index, 0, static_cast<int>(aniDataList.size()) - 1);
    _aniName = aniDataList[static_cast<std::size_t>(chosen_)].name;
    UpdateFrame();
}

void UIFrameAnimate::SetAnimation(const std::string& name) {
    if (name == _aniName) return;
    _aniName = name;
    for (std::size_t i = 0; i < aniDataList.size(); ++i) {
        // When two entries share a name, the first one wins.
        if (aniDataList[i].name != name) continue;
        if (static_cast<int>(i) != _aniIndex) {
            _aniIndex = static_cast<int>(i);
            SetAnimation(_aniIndex);
        }
        return;
    }
}

void UIFrameAnimate::UpdateFrame() {
    const AniData* data = curAniData();
    if (!data || data->sprites.empty()) return;
    if (auto* image = gameObject()->GetComponent<engine::Image>()) {
        // The frame counter is not wrapped when it grows, so the modulo does it here: with 4
        // sprites, frame 9 shows sprite 1.
        image->sprite = data->sprites[static_cast<std::size_t>(curFrameIndex) % data->sprites.size()];
    }
}

void UIFrameAnimate::Update() {
    const AniData* data = curAniData();
    if (!data) return;
    timer += engine::Time::DeltaTime();
    if (timer >= data->speed) {
        timer = 0;
        ++curFrameIndex;
        UpdateFrame();
    }
}

}  // namespace zeph
