#pragma once
// OSRpCtr: the red-bag effect controller of the game scene. It flies pooled reward items to the red-bag
// or the practice counter, raising that counter's refresh event as each copy arrives, keeps the flights'
// targets, and records the pointer position that the ad reward report carries. The pool exists only when
// earning was on at its start; each flight's emitter goes back to the pool after its last arrival.

#include "QelUtils/pools/EasyPoolGroup.h"
#include "audio_fx/RpCanvasSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

#include <memory>
#include <string>
#include <string_view>

namespace zeph::engine {
struct Sprite;
}

namespace zeph {

class OSRpCtr : public engine::ComponentT<OSRpCtr>, public RpCanvasSource {
  public:
    enum class FlyKind { RB = 0, FRB = 1, SavingPot = 2, TaskSavingPot = 3, Other = 4 };
    enum class SpawnType { Liner = 0, Explode = 1, Drop = 2 };

    static constexpr std::string_view kPoolName = "uiRBFlyItem";
    static constexpr std::string_view kPoolFolder = "Pool";
    static constexpr int kUseLimit = 5;

    // The controller alive now, or null.
    [[nodiscard]] static OSRpCtr* I();

    engine::Handle<engine::Transform> trsRedBagRoot;
    engine::Handle<engine::Transform> trsFRedBagRoot;
    engine::Handle<engine::Transform> trsOpenRBBtn;
    engine::Handle<engine::Transform> trsEffectRoot;
    engine::Handle<engine::Canvas> canvasGame;
    std::unique_ptr<EasyPoolGroup> poolFactory;
    engine::Handle<engine::Transform> uiTop;
    bool isBuyPop = false;
    bool isSceneTransition = false;
    std::string lastC;
    engine::Handle<engine::Transform> rpdoll;
    engine::Handle<engine::Transform> frpdoll;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Flies 5 to 7 copies from `from` to `to` (world positions) under `parent`; `sprite` (may be null)
    // replaces the copies' picture. False when no item could be had: no sound, no event.
    bool FlyItem(engine::Vec3 from, engine::Vec3 to, engine::Transform* parent,
                 std::shared_ptr<const engine::Sprite> sprite, SpawnType spawnType, FlyKind kind);
    // Records the pointer position in `lastC`, from the canvas's top-left corner.
    void GetPosition();
    void IsShowRp(bool show);
    void SetActive(bool show);

    [[nodiscard]] float CanvasScaleFactor() const override;

    // The end windows' flight: from `from` to the red-bag counter under the effect root, through the
    // controller when there is one (logged once when not). Counted for tests.
    static void FlyItem(engine::Vec3 from, int count, SpawnType spawn, FlyKind kind);
    [[nodiscard]] static int Flights();
    static void ResetForTests();

    // The event each arriving copy of a kind raises, or empty.
    [[nodiscard]] static std::string_view ArrivalEvent(FlyKind kind);
};

}  // namespace zeph
