#include "audio_fx/GameStarBgCreate.h"
#include "audio_fx/StarBgCreateBase.h"
#include "audio_fx/UIStarBgCreate.h"

#include "QelUtils/MyRandom.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"

namespace zeph {

void StarBgCreateBase::CreateStar() {
    ResetStar();
    if (auto* bg = starBg.Get()) {
        bg->Stop();
        bg->Play();
    }
    for (std::size_t layer = 0; layer < starCounts.size(); ++layer) {
        BhvEasyPool* pool = layer < starPool.size() ? starPool[layer].Get() : nullptr;
        engine::Transform* node = layer < starNode.size() ? starNode[layer].Get() : nullptr;
        if (!pool || !node) continue;
        for (int n = 0; n < starCounts[layer]; ++n) {
            engine::GameObject* star = pool->Get();
            if (!star) break;
            star->SetActive(true);
            star->transform()->SetParent(node, true);
            star->transform()->SetLocalPosition(GetPos(static_cast<int>(layer)));
        }
    }
}

void StarBgCreateBase::ResetStar() {
    for (std::size_t layer = 0; layer < starNode.size(); ++layer) {
        engine::Transform* node = starNode[layer].Get();
        BhvEasyPool* pool = layer < starPool.size() ? starPool[layer].Get() : nullptr;
        if (!node || !pool) continue;
        while (node->ChildCount() > 0) {
            engine::Transform* first = node->GetChild(0);
            pool->Put(first->gameObject());
            // A put that leaves the star where it was would loop forever.
            if (node->ChildCount() > 0 && node->GetChild(0) == first) break;
        }
    }
}

engine::Vec3 GameStarBgCreate::GetPos(int layer) const {
    const float x = MyRandom::Range(-6.5f, 6.5f);
    const float y = layer == 0 ? MyRandom::Range(-10.0f, 10.0f) : MyRandom::Range(3.5f, 10.0f);
    return {x, y, 0};
}

engine::Vec3 UIStarBgCreate::GetPos(int layer) const {
    const engine::ScreenSize screen = engine::Platform::GetScreenSize();
    const float width = static_cast<float>(screen.width);
    const auto half = static_cast<float>(screen.height / 2);
    const float x = MyRandom::Range(-width * 0.5f, width * 0.5f);
    const float y = layer == 0 ? MyRandom::Range(-half, half) : MyRandom::Range(half / 5, half);
    return {x, y, 0};
}

}  // namespace zeph
