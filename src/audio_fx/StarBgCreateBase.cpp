/*
 * Scatters pooled stars over depth layers and collects them again. Pools, nodes and counts are
 * matched by index, and subclasses supply only the positions.
 */
#include "audio_fx/StarBgCreateBase.h"

#include "engine/core/GameObject.h"

namespace zeph {

void StarBgCreateBase::CreateStar() {
    ResetStar();
    if (auto* bg = starBg.Get()) {
        bg->Stop();
        bg->Play();
    }
    for (std::size_t layer = 0; layer < starCounts.size(); ++layer) {
        // The lists may be shorter than starCounts; a layer lacking its pool or node is skipped.
        BhvEasyPool* pool = layer < starPool.size() ? starPool[layer].Get() : nullptr;
        engine::Transform* node = layer < starNode.size() ? starNode[layer].Get() : nullptr;
        if (!pool || !node) continue;
        for (int n = 0; n < starCounts[layer]; ++n) {
            engine::GameObject* star = pool->Get();
            // An empty-handed pool ends this layer only; later layers still get their stars.
            if (!star) break;
            star->SetActive(true);
            star->transform()->SetParent(node, true);
            // Set after parenting, because the position is relative to the layer's node.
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

}  // namespace zeph
