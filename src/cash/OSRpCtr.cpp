/*
 * Launches reward flights from a pool and turns their arrivals into refresh events. Awake
 * publishes the controller, Start builds the pool if earning is on, and the static FlyItem picks a
 * target and forwards to the member one. That one borrows an emitter, wires its callbacks and
 * emits; the last arrival puts the emitter back. Without a pool or an emitter it returns false
 * before any sound or event.
 */
#include "cash/OSRpCtr.h"

#include "QelUtils/MyRandom.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "audio_fx/AudioManager.h"
#include "audio_fx/UIRBFlyItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "online/OSGameManager.h"

#include <fmt/format.h>

namespace zeph {

using engine::GameObject;
using engine::Handle;
using engine::Transform;
using engine::Vec3;

namespace {

Handle<OSRpCtr> gController;
// Counts calls of the static FlyItem, including those skipped for lack of a controller; direct
// calls of the member one are not counted.
int gFlights = 0;

std::string Shortest(float value) {
    return fmt::format("{}", value);
}

}  // namespace

OSRpCtr* OSRpCtr::I() {
    return gController.Get();
}

std::string_view OSRpCtr::ArrivalEvent(FlyKind kind) {
    switch (kind) {
        case FlyKind::RB:
            return "OnFreshRealMoneyNum";
        case FlyKind::FRB:
            return "FRB_Refresh";
        default:
            // Kinds without a counter here get an empty name, which the arrival callback checks
            // before dispatching.
            return {};
    }
}

void OSRpCtr::Awake() {
    gController = Handle<OSRpCtr>(this);
    RpCanvasSource::SetInstance(this);
}

void OSRpCtr::Start() {
    OSGameManager* session = OSGameManager::I();
    if (!session || !session->earningSwitch) return;
    poolFactory = std::make_unique<EasyPoolGroup>(transform(), std::string(kPoolFolder));
    poolFactory->CreatePool(std::string(kPoolName), 1);
}

void OSRpCtr::OnEnable() {
    GlobalEvent::AddListener("OnFreshIsShowRp", this, &OSRpCtr::IsShowRp);
}

void OSRpCtr::OnDisable() {
    GlobalEvent::RemoveListener("OnFreshIsShowRp", this, &OSRpCtr::IsShowRp);
}

void OSRpCtr::OnDestroy() {
    // Cleared only while it still names this object, so a controller that registered later is not
    // unpublished by an older one's destruction.
    if (gController.Get() == this) gController = {};
    poolFactory.reset();
}

bool OSRpCtr::FlyItem(Vec3 from, Vec3 to, Transform* parent, std::shared_ptr<const engine::Sprite> sprite,
                      SpawnType spawnType, FlyKind kind) {
    GameObject* item = poolFactory ? poolFactory->Get(std::string(kPoolName), kUseLimit) : nullptr;
    auto* emitter = item ? item->GetComponent<UIRBFlyItem>() : nullptr;
    if (!emitter) return false;
    item->transform()->SetParent(parent ? parent : transform(), false);
    item->transform()->SetLocalPosition(Vec3::Zero());
    emitter->spawnType = static_cast<UIRBFlyItem::SpawnType>(spawnType);
    emitter->radiusMin = 20;
    emitter->radiusMax = 150;
    // The emitter's copies go back to its own spare stack; the emitter goes back to the pool after the
    // last arrival, so the use limit counts flights in the air.
    emitter->isPool = true;
    // The view points at a string literal, so the callback can hold it after this call returns. It
    // is set anew on each flight because a reused emitter may carry a different kind.
    const std::string_view event = ArrivalEvent(kind);
    emitter->onActEnd = [event](GameObject*) {
        if (!event.empty()) GlobalEvent::Dispatcher(event);
    };
    // The emitter and this controller stay the same for the emitter's life: bound on its first flight.
    if (!emitter->onAllActEnd) {
        // Handles are looked up again at the last arrival: if the controller, the emitter or the
        // pool is gone by then, the callback does nothing.
        emitter->onAllActEnd = [flight = Handle<GameObject>(item),
                                self = Handle<OSRpCtr>(this)](GameObject*) {
            OSRpCtr* ctr = self.Get();
            GameObject* go = flight.Get();
            if (!ctr || !go || !ctr->poolFactory) return;
            if (BhvEasyPool* pool = ctr->poolFactory->GetPool(std::string(kPoolName))) pool->Put(go);
        };
    }
    if (sprite) {
        if (GameObject* tmpl = emitter->cloneObject.Get()) {
            if (auto* image = tmpl->GetComponentInChildren<engine::Image>(true)) {
                image->sprite = std::move(sprite);
                image->SetNativeSize();
            }
        }
    }
    if (kind == FlyKind::RB) AudioManager::Instance().Play("CoinFly", 1, true);
    if (kind == FlyKind::FRB) AudioManager::Instance().Play("MoneyFly", 1, true);
    // The upper bound is exclusive, so 5, 6 or 7 copies fly. Emit comes last, after the callbacks,
    // the radii and the picture are set.
    emitter->Emit(from, to, MyRandom::Range(5, 8), 1.0f, nullptr);
    return true;
}

void OSRpCtr::GetPosition() {
    const engine::ScreenPoint pointer = engine::Input::MousePosition();
    // Our pointer reads from the top-left corner; the report wants it as read from the bottom left and
    // turned with the canvas's height.
    float canvasHeight = 0;
    float scale = 1;
    if (engine::Canvas* canvas = canvasGame.Get()) {
        scale = canvas->scaleFactor();
        canvasHeight = engine::EnsureRectTransform(canvas->gameObject())->rect().height;
    }
    // The two flips cancel out. With a canvas height of 1000, scale 2 and pointer.y 300,
    // fromBottom is 2000 - 300 = 1700 and y is 2000 - 1700 = 300. Without a canvas the height is
    // 0, fromBottom is -300 and y is still 300.
    const float screenHeight = canvasHeight * scale;
    const float fromBottom = screenHeight - pointer.y;
    engine::log::Info("鼠标的值({}, {})", pointer.x, fromBottom);
    const float x = pointer.x;
    const float y = canvasHeight * scale - fromBottom;
    engine::log::Info("相对于屏幕的左上角的坐标 ({}, {})", x, y);
    lastC = Shortest(x) + "," + Shortest(y);
    engine::log::Info(lastC);
}

void OSRpCtr::IsShowRp(bool show) {
    for (Transform* doll : {rpdoll.Get(), frpdoll.Get()}) {
        if (doll && !doll->gameObject()->ActiveSelf()) doll->gameObject()->SetActive(show);
    }
}

void OSRpCtr::SetActive(bool show) {
    if (Transform* top = uiTop.Get()) top->gameObject()->SetActive(show);
}

float OSRpCtr::CanvasScaleFactor() const {
    const engine::Canvas* canvas = canvasGame.Get();
    return canvas ? canvas->scaleFactor() : 1.0f;
}

void OSRpCtr::FlyItem(Vec3 from, int, SpawnType spawn, FlyKind kind) {
    ++gFlights;
    OSRpCtr* ctr = I();
    if (!ctr) {
        engine::log::Warn("OSRpCtr: no red-bag controller in this scene; the flight is skipped");
        return;
    }
    // Only FRB aims at the practice counter; every other kind goes to the red-bag counter. A
    // target that is unset or gone sends the flight to the world origin.
    Transform* target = kind == FlyKind::FRB ? ctr->trsFRedBagRoot.Get() : ctr->trsRedBagRoot.Get();
    const Vec3 to = target ? target->Position() : Vec3::Zero();
    ctr->FlyItem(from, to, ctr->trsEffectRoot.Get(), nullptr, spawn, kind);
}

int OSRpCtr::Flights() {
    return gFlights;
}

void OSRpCtr::ResetForTests() {
    gFlights = 0;
}

}  // namespace zeph
