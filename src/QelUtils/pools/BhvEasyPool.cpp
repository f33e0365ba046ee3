/*
 * Reuses clones of one template through a stack of handles. The fill at Awake, Start or Init makes
 * clones and passes them to Put, which hides and stacks them; Get pops the newest or makes
 * another, then resets its placement and name. Objects handed out are not tracked, so PutAll and
 * ClearAll reach only those that are still direct children of the pool. An idle clone can be
 * destroyed from elsewhere, which is why dead handles are pruned before Get pops or IdleCount
 * counts.
 */
#include "QelUtils/pools/BhvEasyPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <string>

namespace zeph {

void BhvEasyPool::StripClone(engine::GameObject* obj) {
    static constexpr std::string_view kSuffix = "(Clone)";
    // Most objects come back from the pool already stripped; copying their name would allocate per Get.
    if (obj->Name().find(kSuffix) == std::string::npos) return;
    std::string name = obj->Name();
    // The search resumes at the cut, so in Ball(Clone)(Clone) both suffixes are found at 4 and
    // removed.
    for (auto at = name.find(kSuffix); at != std::string::npos; at = name.find(kSuffix, at))
        name.erase(at, kSuffix.size());
    obj->SetName(std::move(name));
}

BhvEasyPool::BhvEasyPool(const BhvEasyPool& other)
    : ComponentT(other), cloneObject(other.cloneObject), initCacheSize(other.initCacheSize) {
    // A template that is the source pool's own child is the copy's child at the same index; Awake finds it.
    const engine::GameObject* tpl = other.cloneObject.Get();
    if (tpl && other.gameObject() && tpl->transform()->Parent() == other.transform()) {
        // The copied handle still names the source's child, so the index is kept until Awake can
        // look up the copy's own.
        templateChildIndex_ = tpl->transform()->GetSiblingIndex();
    }
}

void BhvEasyPool::Awake() {
    // Must come before the fill, or the copy would clone the source pool's template.
    if (templateChildIndex_ >= 0 && templateChildIndex_ < transform()->ChildCount()) {
        cloneObject = transform()->GetChild(templateChildIndex_)->gameObject();
    }
    templateChildIndex_ = -1;
    TryStartFill(false);
}

void BhvEasyPool::Start() {
    if (!filled_) TryStartFill(true);
}

void BhvEasyPool::OnDestroy() {
    stack_.clear();
}

bool BhvEasyPool::TryStartFill(bool last) {
    if (!cloneObject) {
        if (transform()->ChildCount() == 0) {
            if (last) engine::log::Warn("BhvEasyPool {}: no template to clone", gameObject()->Name());
            // After Awake this stays false and leaves Start its retry; after Start it turns true
            // and ends the attempts.
            filled_ = last;
            return false;
        }
        cloneObject = transform()->GetChild(0)->gameObject();
        cloneObject->SetActive(false);
    }
    filled_ = true;
    // The count includes a template child, and the fill is the whole size, not what is missing.
    if (transform()->ChildCount() > initCacheSize || initCacheSize < 1) return true;
    // With size 3, three children including the template still get three more clones, while four
    // get none. Put also runs OnRecyclePut on these fresh clones, before they have had any
    // OnRecycleGet.
    for (int i = 0; i < initCacheSize; ++i) Put(MakeClone());
    return true;
}

engine::GameObject* BhvEasyPool::MakeClone() {
    engine::GameObject* tpl = cloneObject.Get();
    if (!tpl) return nullptr;
    engine::GameObject* clone = engine::Instantiate(tpl);
    if (clone) clone->transform()->SetParent(transform(), true);
    return clone;
}

void BhvEasyPool::PruneDead() {
    std::erase_if(stack_, [](const engine::Handle<engine::GameObject>& h) { return !h; });
}

std::size_t BhvEasyPool::IdleCount() {
    PruneDead();
    return stack_.size();
}

engine::GameObject* BhvEasyPool::Get() {
    // Ensures that the back of the stack is a live object, and that a stack of dead handles leads
    // to a new clone.
    PruneDead();
    engine::GameObject* obj = nullptr;
    if (stack_.empty()) {
        obj = MakeClone();
    } else {
        obj = stack_.back().Get();
        stack_.pop_back();
    }
    if (!obj) {
        engine::log::Warn("BhvEasyPool {}: no template to clone", gameObject()->Name());
        return nullptr;
    }
    obj->SetActive(true);
    engine::Transform* t = obj->transform();
    t->SetParent(transform(), true);
    // Follows the re-parenting because local scale is relative to the parent. If the template is
    // gone, an idle clone is still handed out, placed as it was left.
    if (const engine::GameObject* tpl = cloneObject.Get()) {
        t->SetLocalScale(tpl->transform()->LocalScale());
        t->SetRotation(tpl->transform()->Rotation());
        t->SetPosition(tpl->transform()->Position());
    }
    StripClone(obj);
    if (IPoolRecycle* hooks = IPoolRecycle::Find(obj)) hooks->OnRecycleGet();
    return obj;
}

void BhvEasyPool::Put(engine::GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (IPoolRecycle* hooks = IPoolRecycle::Find(obj)) hooks->OnRecyclePut();
    obj->SetActive(false);
    // EasyPoolMgr::PutAll loops until its parent has no children, so it depends on this move.
    obj->transform()->SetParent(transform(), true);
    const bool stacked =
        std::any_of(stack_.begin(), stack_.end(),
                    [obj](const engine::Handle<engine::GameObject>& h) { return h.Get() == obj; });
    if (!stacked) stack_.emplace_back(obj);
    // Counts the template child and active clones too; Get does not refresh it.
    cacheCount = transform()->ChildCount();
}

void BhvEasyPool::PutAll() {
    for (int i = 0; i < transform()->ChildCount(); ++i) {
        engine::GameObject* child = transform()->GetChild(i)->gameObject();
        // Skips idle clones, and a template child that the fill or Init has hidden.
        if (child->ActiveSelf()) Put(child);
    }
}

void BhvEasyPool::ClearAll() {
    // Cleared first: the children live until the end of the frame, and Get must not hand out one
    // that is about to go.
    stack_.clear();
    const int count = transform()->ChildCount();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* child = transform()->GetChild(i)->gameObject();
        if (child != cloneObject.Get()) engine::Destroy(child);
    }
}

void BhvEasyPool::Init(engine::GameObject* clone, int size) {
    if (!clone) {
        if (transform()->ChildCount() == 0) {
            engine::log::Warn("BhvEasyPool {}: Init without a template or a child", gameObject()->Name());
            return;
        }
        clone = transform()->GetChild(0)->gameObject();
        clone->SetActive(false);
    }
    cloneObject = clone;
    initCacheSize = size;
    // Keeps Start from running the fill again.
    filled_ = true;
    for (int i = 0; i < size; ++i) {
        engine::GameObject* made = MakeClone();
        if (!made) break;
        StripClone(made);
        Put(made);
    }
}

}  // namespace zeph
