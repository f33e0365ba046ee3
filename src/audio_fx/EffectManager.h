#pragma once
// EffectManager: the scene's registry of pooled particle effects. Callers take an effect by template name
// (templates live under the resource folder "sfx"), optionally capped per name; the copy carries a
// particle controller and, once its particles are done, comes back by itself through the event bus
// ("EffectManager.PutParticles"). The balls take their debris and arrow effects from it.
//
// The pool group is made when the component wakes; the event listener is on while it is enabled.

#include "QelBehaviour/BhvParticlesCtrl.h"
#include "QelUtils/pools/EasyPoolGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <string>

namespace zeph {

class EffectManager : public engine::ComponentT<EffectManager> {
  public:
    static constexpr std::string_view kTemplateFolder = "sfx";

    EffectManager() = default;
    EffectManager(const EffectManager&) = delete;

    // The latest created manager while it lives, else null.
    [[nodiscard]] static EffectManager* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // A copy of the effect `name` with a controller that recycles it when `autoRecycle`. A `maxCount`
    // above 0 caps the copies of that name that are out at once (none at the cap); 0 is no cap.
    BhvParticlesCtrl* GetParticles(const std::string& name, bool autoRecycle = true, int maxCount = 0);
    // A copy as it comes from its pool: no controller handling, no count.
    engine::GameObject* GetEffectObject(const std::string& name, bool autoRecycle = true, int maxCount = 0);
    // Back to the pool of `name`; the count of a capped name goes down (never below 0).
    void PutParticles(BhvParticlesCtrl* ctrl, std::string name);
    void PutEffectObject(engine::GameObject* obj, const std::string& name);

    // The effect `name` under `parent`, reusing a direct child of that name; placed at the parent's
    // origin at `scale` (a zero scale reads as 1).
    BhvParticlesCtrl* AddParticlesAt(engine::Transform* parent, const std::string& name, engine::Vec3 scale,
                                     int maxCount = 0);
    // The effect `name` under `parent`, attached at scale 1 with a cap of 30 when it is not there yet.
    BhvParticlesCtrl* GetParticlesAt(engine::Transform* parent, const std::string& name);
    void RemoveParticlesAt(engine::Transform* parent, const std::string& name);
    // Every active effect with a controller in `parent`'s subtree goes back to its pool.
    void RemoveAllParticlesAt(engine::Transform* parent);
    void ClearRecord();

    [[nodiscard]] EasyPoolGroup* Pools() { return poolFactory.get(); }

    std::unique_ptr<EasyPoolGroup> poolFactory;
    // Copies out per name, kept only for names taken with a cap.
    std::map<std::string, int, std::less<>> liveCounts;
};

}  // namespace zeph
