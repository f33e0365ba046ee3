/*
 * Hands out pooled effect copies by name and takes them back. The calls that take a parent build
 * on the plain get and put calls, which talk to the pool group. A copy's object name is its key,
 * both for finding it under a parent and for choosing the pool it returns to, so the name is
 * tidied as soon as the copy is taken. Capped takes are counted in a map, and returns by event or
 * by direct call end in the same method, which lowers that count.
 */
#include "audio_fx/EffectManager.h"

#include "QelUtils/QelEvents/GlobalEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

namespace zeph {
namespace {

engine::Handle<EffectManager>& Slot() {
    static engine::Handle<EffectManager> instance;
    return instance;
}

// Turns "spark(Clone)(Clone)" into "spark" by searching again after each cut. A suffix left in
// place would make parent->Find(name) miss the copy, and RemoveAllParticlesAt would ask for a pool
// under the wrong name.
void StripCloneSuffix(engine::GameObject* go) {
    constexpr std::string_view kSuffix = "(Clone)";
    std::string name = go->Name();
    for (auto at = name.find(kSuffix); at != std::string::npos; at = name.find(kSuffix))
        name.erase(at, kSuffix.size());
    go->SetName(std::move(name));
}

}  // namespace

EffectManager* EffectManager::Instance() {
    return Slot().Get();
}

void EffectManager::Awake() {
    Slot() = this;
    poolFactory = std::make_unique<EasyPoolGroup>(transform(), std::string(kTemplateFolder));
}

void EffectManager::OnEnable() {
    GlobalEvent::AddListener(BhvParticlesCtrl::kPutParticlesEvent, this, &EffectManager::PutParticles);
}

void EffectManager::OnDisable() {
    GlobalEvent::RemoveListener(BhvParticlesCtrl::kPutParticlesEvent, this, &EffectManager::PutParticles);
}

BhvParticlesCtrl* EffectManager::GetParticles(const std::string& name, bool autoRecycle, int maxCount) {
    if (maxCount > 0) {
        // With a cap of 30, a count of 29 lets one more copy out, while a count of 30 refuses
        // before the pool is asked.
        if (const auto it = liveCounts.find(name); it != liveCounts.end() && it->second >= maxCount)
            return nullptr;
    }
    engine::GameObject* copy = poolFactory ? poolFactory->Get(name, maxCount) : nullptr;
    if (!copy) return nullptr;
    // Counted only once a copy exists, so a failed take uses up no place under the cap.
    if (maxCount > 0) ++liveCounts[name];
    StripCloneSuffix(copy);
    auto* ctrl = copy->GetComponent<BhvParticlesCtrl>();
    if (!ctrl) {
        ctrl = copy->AddComponent<BhvParticlesCtrl>();
        ctrl->fromEffectManager = true;
    }
    ctrl->SetAutoRecycle(autoRecycle);
    return ctrl;
}

engine::GameObject* EffectManager::GetEffectObject(const std::string& name, bool /*autoRecycle*/,
                                                   int maxCount) {
    engine::GameObject* copy = poolFactory ? poolFactory->Get(name, maxCount) : nullptr;
    if (copy) StripCloneSuffix(copy);
    return copy;
}

void EffectManager::PutParticles(BhvParticlesCtrl* ctrl, std::string name) {
    if (!ctrl) {
        engine::log::Warn("EffectManager: no effect to put back into '{}'", name);
        return;
    }
    PutEffectObject(ctrl->gameObject(), name);
}

void EffectManager::PutEffectObject(engine::GameObject* obj, const std::string& name) {
    if (!obj) {
        engine::log::Warn("EffectManager: no effect to put back into '{}'", name);
        return;
    }
    // Looked up with find, not [], so returning a name that was never capped adds no entry.
    if (const auto it = liveCounts.find(name); it != liveCounts.end()) {
        // A copy returned twice must not lower the count below zero, which would raise the cap for good.
        it->second = std::max(0, it->second - 1);
    }
    BhvEasyPool* pool = poolFactory ? poolFactory->GetPool(name) : nullptr;
    if (pool) pool->Put(obj);
}

BhvParticlesCtrl* EffectManager::AddParticlesAt(engine::Transform* parent, const std::string& name,
                                                engine::Vec3 scale, int maxCount) {
    if (!parent) {
        engine::log::Warn("EffectManager: no parent for effect '{}'", name);
        return nullptr;
    }
    BhvParticlesCtrl* ctrl = nullptr;
    // An effect already under the parent is reused whatever the cap says, and the count stays as
    // it is.
    if (engine::Transform* child = parent->Find(name)) {
        ctrl = child->gameObject()->GetComponent<BhvParticlesCtrl>();
    } else {
        ctrl = GetParticles(name, true, maxCount);
    }
    if (!ctrl) return nullptr;
    engine::Transform* t = ctrl->transform();
    t->SetParent(parent, true);
    // The squared length is compared, so a scale shorter than about 0.00001 counts as zero;
    // (0.001, 0, 0) gives 0.000001 and is kept.
    t->SetLocalScale(scale.SqrMagnitude() < 9.9999994e-11f ? engine::Vec3::One() : scale);
    t->SetLocalPosition(engine::Vec3{});
    t->SetLocalRotation(engine::Quat::Identity());
    return ctrl;
}

BhvParticlesCtrl* EffectManager::GetParticlesAt(engine::Transform* parent, const std::string& name) {
    // A null parent falls through on purpose: AddParticlesAt logs it and returns null.
    if (parent) {
        if (engine::Transform* child = parent->Find(name)) {
            if (auto* ctrl = child->gameObject()->GetComponent<BhvParticlesCtrl>()) return ctrl;
        }
    }
    return AddParticlesAt(parent, name, engine::Vec3::One(), 30);
}

void EffectManager::RemoveParticlesAt(engine::Transform* parent, const std::string& name) {
    if (!parent || parent->ChildCount() == 0) return;
    if (engine::Transform* child = parent->Find(name)) PutEffectObject(child->gameObject(), name);
}

void EffectManager::RemoveAllParticlesAt(engine::Transform* parent) {
    if (!parent) return;
    const std::vector<BhvParticlesCtrl*> all =
        parent->gameObject()->GetComponentsInChildren<BhvParticlesCtrl>();
    // Putting one effect back may affect others in the list, so each is held by handle and checked
    // again just before its turn.
    std::vector<engine::Handle<BhvParticlesCtrl>> handles(all.begin(), all.end());
    for (const auto& h : handles) {
        if (BhvParticlesCtrl* ctrl = h.Get()) PutParticles(ctrl, ctrl->gameObject()->Name());
    }
}

void EffectManager::ClearRecord() {
    liveCounts.clear();
}

}  // namespace zeph
