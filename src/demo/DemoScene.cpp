#include "demo/DemoScene.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/AtlasCache.h"
#include "engine/scene/CameraComponent.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace zeph {
namespace {

using namespace zeph::engine;

// Circles the origin, each at its own phase.
class Orbit : public ComponentT<Orbit> {
  public:
    float radius = 2.5f;
    float speed = 1.2f;  // radians per second
    float phase = 0.0f;

    void Update() override {
        phase += speed * Time::DeltaTime();
        transform()->SetPosition({radius * std::cos(phase), radius * std::sin(phase), 0.0f});
    }
};

// Pulses its object's scale once a second through a routine, and after a while moves on to the next
// scene through a delayed call by name.
class DemoDirector : public ComponentT<DemoDirector> {
  public:
    static void RegisterMethods(MethodTable<DemoDirector>& t) {
        t.Add("NextScene", &DemoDirector::NextScene);
    }

    void Start() override {
        log::Info("demo: scene Demo started at frame {}", Time::FrameCount());
        Invoke("NextScene", 2.5f);
        StartCoroutine(Pulse());
    }

    void NextScene() {
        log::Info("demo: delayed call NextScene at {:.2f} s, {} pulses so far", Time::Now(), pulses_);
        SceneManager::LoadScene("DemoEnd");
    }

  private:
    Routine Pulse() {
        for (;;) {
            transform()->SetLocalScale({0.9f, 0.9f, 1.0f});
            co_await WaitSeconds{0.2f};
            transform()->SetLocalScale({0.6f, 0.6f, 1.0f});
            co_await WaitSeconds{0.8f};
            ++pulses_;
        }
    }

    int pulses_ = 0;
};

// Falls and comes back to the top.
class Fall : public ComponentT<Fall> {
  public:
    float speed = 3.0f;

    void Update() override {
        Vec3 p = transform()->Position();
        p.y -= speed * Time::DeltaTime();
        if (p.y < -5.0f) p.y += 10.0f;
        transform()->SetPosition(p);
    }
};

constexpr float kBallScale = 0.6f;
constexpr const char* kBallSprites[] = {"ball_red",  "ball_orange", "ball_yellow", "ball_green",
                                        "ball_blue", "ball_purple", "ball_pink"};

GameObject* MakeCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<CameraComponent>();
    return camera;
}

// A ball sprite from the generated atlas; an object without one still moves, it is only not drawn.
GameObject* MakeBall(const std::string& name, int colour) {
    GameObject* ball = GameObject::Create(name);
    if (auto sprite = AtlasCache::GetSprite("art/balls", kBallSprites[colour % 7]))
        ball->AddComponent<SpriteRenderer>(*sprite);
    ball->transform()->SetLocalScale({kBallScale, kBallScale, 1.0f});
    return ball;
}

void BuildDemo(Scene&) {
    MakeCamera();
    GameObject* director = MakeBall("Director", 2);
    director->AddComponent<DemoDirector>();
    for (int i = 0; i < 8; ++i) {
        GameObject* ball = MakeBall("Ball" + std::to_string(i), i);
        auto* orbit = ball->AddComponent<Orbit>();
        orbit->phase = static_cast<float>(i) * 0.785398f;
        orbit->radius = 1.5f + 0.25f * static_cast<float>(i % 3);
    }
}

void BuildDemoEnd(Scene&) {
    log::Info("demo: scene DemoEnd built at frame {}", Time::FrameCount());
    MakeCamera();
    for (int i = 0; i < 6; ++i) {
        GameObject* drop = MakeBall("Drop" + std::to_string(i), i + 3);
        drop->transform()->SetPosition(
            {-1.9f + 0.76f * static_cast<float>(i), 5.0f - static_cast<float>(i) * 1.5f, 0.0f});
        drop->AddComponent<Fall>()->speed = 2.0f + 0.5f * static_cast<float>(i);
    }
}

}  // namespace

void RegisterDemoScenes() {
    SceneManager::RegisterScene("Demo", BuildDemo);
    SceneManager::RegisterScene("DemoEnd", BuildDemoEnd);
}

}  // namespace zeph
