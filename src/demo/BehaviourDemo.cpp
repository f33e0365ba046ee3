/*
 * Builds a demo scene out of coloured balls that puts the layout, motion, timer and pool
 * behaviours side by side. RegisterBehaviourDemo only hands BuildDemo to the scene manager under a
 * name. BuildDemo makes the camera and one root object, and three builders then hang their groups
 * under that root. Ball and Group are the shared helpers, and both place objects relative to their
 * parent. In the layout groups the balls are created before the layout component is added and
 * configured.
 */
#include "demo/BehaviourDemo.h"

#include "QelBehaviour/BhvBullet.h"
#include "QelBehaviour/BhvCircleLayout.h"
#include "QelBehaviour/BhvEasyRecycle.h"
#include "QelBehaviour/BhvHexLayout.h"
#include "QelBehaviour/BhvLineLayout.h"
#include "QelBehaviour/BhvRotate.h"
#include "QelBehaviour/BhvShake.h"
#include "QelBehaviour/BhvSineGroup.h"
#include "QelBehaviour/BhvTimer.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/random/Random.h"
#include "engine/scene/AtlasCache.h"
#include "engine/scene/CameraComponent.h"
#include "engine/scene/SpriteRenderer.h"

namespace zeph {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

// The order matters, as callers pick a colour by index: 0 is red and 4 is blue.
const char* const kBalls[] = {"ball_red",  "ball_orange", "ball_yellow", "ball_green",
                              "ball_blue", "ball_purple", "ball_pink"};

GameObject* Ball(const char* name, int colour, Vec3 localPosition, float scale, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalScale({scale, scale, scale});
    // The 7 must match the length of kBalls. Indices past the end wrap, so 7 is red again, but a
    // negative one would read outside the array. If the sprite is not found, the ball exists
    // without a renderer.
    if (auto sprite = engine::AtlasCache::GetSprite("art/balls", kBalls[colour % 7])) {
        go->AddComponent<engine::SpriteRenderer>(*sprite);
    }
    return go;
}

GameObject* Group(const char* name, Vec3 position, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    return go;
}

// Rains pooled balls from the top: each falls, then goes back to the pool by its lifetime.
void BuildRain(Transform* root) {
    GameObject* poolObject = Group("RainPool", {0, 10, 0}, root);
    // Kept inactive while the drop, the pool and the timer are added and given their values; the
    // last line of this function switches the finished group on.
    poolObject->SetActive(false);
    GameObject* drop = Ball("Drop", 4, {0, 0, 0}, 0.5f, poolObject->transform());
    auto* fall = drop->AddComponent<BhvBullet>();
    fall->speed = 0;
    fall->acceleration = 0;
    fall->gravity = 4;
    drop->AddComponent<BhvEasyRecycle>()->lifeTimeMax = 1.6f;
    auto* pool = poolObject->AddComponent<BhvEasyPool>();
    // One drop every 0.2 with a lifetime of 1.6 means about 1.6 / 0.2 = 8 balls falling at once,
    // which the initial cache matches.
    pool->initCacheSize = 8;
    auto* timer = poolObject->AddComponent<BhvTimer>();
    timer->targetTime = 0.2f;
    // The timer's listener holds a handle and not the raw pointer, so a tick after the pool is
    // destroyed does nothing.
    const engine::Handle<BhvEasyPool> poolHandle(pool);
    timer->OnTimeEvents.AddListener([poolHandle] {
        BhvEasyPool* p = poolHandle.Get();
        if (!p) return;
        if (GameObject* ball = p->Get()) {
            // SetPosition is used here, not SetLocalPosition, so the 10.5 is not added to the pool
            // object's own height of 10.
            ball->transform()->SetPosition({engine::Random::Range(-4.8f, 4.8f), 10.5f, 0});
        }
    });
    poolObject->SetActive(true);
}

void BuildMotions(Transform* root) {
    // A row riding one wave, a quarter cycle apart.
    GameObject* row = Group("WaveRow", {-4.2f, 6.5f, 0}, root);
    // The balls sit at x 0 to 8.4 inside a group placed at -4.2, so the row spans -4.2 to 4.2 and
    // is centred.
    for (int k = 0; k < 7; ++k) Ball("Wave", k, {1.4f * static_cast<float>(k), 0, 0}, 0.6f, row->transform());
    auto* wave = row->AddComponent<BhvSineGroup>();
    wave->period = 2.0f;
    wave->intervalTime = 0.25f;
    wave->magnitude = 0.6f;

    GameObject* shaky = Ball("Shaky", 0, {-3.5f, 3.0f, 0}, 1.0f, root);
    auto* shake = shaky->AddComponent<BhvShake>();
    shake->intensity = {0.15f, 0.15f, 0};
    shake->Shake(1000.0f, 1.0f);

    GameObject* spinner = Ball("Spinner", 2, {-0.3f, 3.0f, 0}, 1.0f, root);
    spinner->AddComponent<BhvRotate>()->angle = {0, 0, 90};

    // An upright ring turning about its centre.
    GameObject* ring = Group("Ring", {3.3f, 3.0f, 0}, root);
    // All eight start at the ring's centre and rely on the circle layout to spread them out. The
    // rotation acts on the parent, so it carries the balls round without touching their places in
    // the ring.
    for (int k = 0; k < 8; ++k) Ball("RingBall", k, {}, 0.45f, ring->transform());
    auto* circle = ring->AddComponent<BhvCircleLayout>();
    circle->circleAxis = BhvCircleLayout::CircleAxis::Vertical;
    circle->radius = 1.4f;
    ring->AddComponent<BhvRotate>()->angle = {0, 0, -45};
}

void BuildLayouts(Transform* root) {
    // The hexagonal board lies in its x-z plane: tip it up to face the camera.
    GameObject* board = Group("HexBoard", {0, -2.5f, 0}, root);
    board->transform()->SetLocalEulerAngles({-90, 0, 0});
    // Nineteen cells fill a hexagon of radius 3 counted with its centre: 1 + 6 + 12. Changing
    // boardRadius means changing this count as well.
    for (int k = 0; k < 19; ++k) {
        // Each cell turned back so that its sprite faces the camera again.
        Ball("Cell", k, {}, 0.55f, board->transform())->transform()->SetLocalEulerAngles({90, 0, 0});
    }
    auto* hex = board->AddComponent<BhvHexLayout>();
    hex->boardRadius = 3;
    hex->width = 4.0f;
    hex->innerRadius = 2;
    // Called last, when the cells exist and the sizes above are set.
    hex->UpdateLayout();

    GameObject* line = Group("Line", {3.5f, -7.5f, 0}, root);
    // After this quarter turn the group's own y axis, the direction given to the layout below,
    // points along the parent's negative x, so the line runs leftwards from 3.5.
    line->transform()->SetLocalEulerAngles({0, 0, 90});
    for (int k = 0; k < 7; ++k) Ball("LineBall", k, {}, 0.5f, line->transform());
    auto* layout = line->AddComponent<BhvLineLayout>();
    layout->direction = {0, 1, 0};
    layout->gridSize = 0.8f;
    // Five is fewer than the seven balls created above; the bottom line asks for as many as it
    // has.
    layout->count(5);

    GameObject* bottomLine = Group("BottomLine", {-2.5f, -8.5f, 0}, root);
    // Starting at 3 shifts the colours and wraps once: green, blue, purple, pink, then red and
    // orange.
    for (int k = 0; k < 6; ++k) Ball("Row", k + 3, {}, 0.5f, bottomLine->transform());
    auto* bottom = bottomLine->AddComponent<BhvLineLayout>();
    bottom->gridSize = 0.7f;
    bottom->count(6);
}

void BuildDemo(engine::Scene&) {
    GameObject* cameraObject = GameObject::Create("Main Camera", nullptr);
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::CameraComponent>();
    camera->orthographicSize = 12.0f;
    camera->backgroundColour = {0.12f, 0.15f, 0.22f, 1.0f};

    // The root is left unmoved, so the group positions in the builders can be read as scene
    // coordinates.
    Transform* root = GameObject::Create("BehaviourDemo", nullptr)->transform();
    BuildRain(root);
    BuildMotions(root);
    BuildLayouts(root);
}

}  // namespace

void RegisterBehaviourDemo() {
    engine::SceneManager::RegisterScene("behaviour_demo", BuildDemo);
}

}  // namespace zeph
