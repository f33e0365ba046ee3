#pragma once
// Flying images and small widgets: UIImageFlyTo emits pooled images (coins, stars) at a point, spreads
// them and flies them one by one to a target; UIHorseRaceLamp is a vertical marquee; UIGroupFade fades
// a canvas group in, holds and fades it out; UIFrameAnimate plays named frame animations on an image;
// UISafeArea insets a rect on tall screens; UIInputCounter is a number field with minus and plus
// buttons; UIBase is a window base with enter and exit hooks.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zeph {

class BhvEasyPool;

class UIImageFlyTo : public engine::ComponentT<UIImageFlyTo> {
  public:
    enum class SpawnType { Liner = 0, Explode = 1, Drop = 2 };
    enum class MoveType { Liner = 0, JumpTo = 1 };
    using EmitCallback = std::function<void(engine::GameObject*, int, int)>;

    engine::Handle<BhvEasyPool> bhvEasyPool;
    engine::Vec3 startPosition;
    engine::Vec3 targetPosition;
    engine::Handle<engine::GameObject> targetObject;
    int emitCount = 10;
    float emitTime = 0.05f;
    float duration = 1;
    float moveDelayTime = 0.3f;
    float radiusMin = 80;
    float radiusMax = 100;
    bool burstMode = true;
    EmitCallback onParticleEmit;
    SpawnType spawnType = SpawnType::Liner;
    MoveType moveType = MoveType::JumpTo;

    void Awake() override;
    void Emit(engine::Vec3 endPos, int count, float flightTime);
    void Emit(int count, float flightTime);
    void Emit(engine::Vec3 startPos, engine::Vec3 endPos, int count, float flightTime, EmitCallback callback);
    engine::Routine FlyToDelay(int count, float flightTime);
};

class UIHorseRaceLamp : public engine::ComponentT<UIHorseRaceLamp> {
  public:
    int index = 0;
    float height = 60;
    float transitionTime = 1;
    float displayTime = 1;

    void Start() override { ResetState(); }
    void OnEnable() override;
    void OnDisable() override { StopAllCoroutines(); }
    void ResetState();
    engine::Routine RunRace();
};

class UIGroupFade : public engine::ComponentT<UIGroupFade> {
  public:
    float fadeIn = 0;
    float fadeWait = 2;
    float fadeOut = 0.5f;
    float _fadeIn = 0, _fadeWait = 0, _fadeOut = 0;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    bool autoStart = false;
    engine::UiEvent<> onFadeOut;

    [[nodiscard]] bool isFading() const { return fading_; }
    void SetIsFading(bool on) { fading_ = on; }
    void Awake() override;
    void Update() override;
    void StartFade(float in, float wait, float out, bool start);
    void StartFade() { fading_ = true; }
    void Restart();
    void FadeOut();

  private:
    void SetAlpha(float a);
    bool fading_ = false;
};

class UIFrameAnimate : public engine::ComponentT<UIFrameAnimate> {
  public:
    struct AniData {
        std::string name;
        std::vector<std::shared_ptr<const engine::Sprite>> sprites;
        float speed = 1;  // seconds per frame
        bool loop = true;
    };

    std::vector<AniData> aniDataList;
    float timer = 0;
    int curFrameIndex = 0;
    int _aniIndex = 0;
    std::string _aniName;

    // The animation chosen last, or null before one is chosen (kept as a position, so that editing the
    // list never leaves it dangling).
    [[nodiscard]] const AniData* curAniData() const {
        return chosen_ >= 0 && chosen_ < static_cast<int>(aniDataList.size())
                   ? &aniDataList[static_cast<std::size_t>(chosen_)]
                   : nullptr;
    }

    [[nodiscard]] int aniIndex() const { return _aniIndex; }
    void SetAniIndex(int value);
    [[nodiscard]] const std::string& aniName() const { return _aniName; }
    void SetAniName(const std::string& name) { SetAnimation(name); }
    void SetAnimation(int index);
    void SetAnimation(const std::string& name);
    void UpdateFrame();
    void Update() override;

  private:
    int chosen_ = -1;
};

class UISafeArea : public engine::ComponentT<UISafeArea> {
  public:
    struct EdgeRect {
        bool Vertical = true;
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    EdgeRect edgeRect;
    bool matchAllMode = true;
    engine::Handle<engine::RectTransform> rect;

    void Awake() override;
    void UpdateContent();
    [[nodiscard]] static bool IsIPhoneX();
    [[nodiscard]] static float GetScreenRatioVertical();
};

class UIInputCounter : public engine::ComponentT<UIInputCounter> {
  public:
    using CounterUpdateEvent = engine::UiEvent<int>;

    int _counter = 0;
    int min = 0;
    int max = 9999;
    engine::Handle<engine::InputField> numberField;
    engine::Handle<engine::Button> buttonLeft;
    engine::Handle<engine::Button> buttonRight;
    CounterUpdateEvent onCounterChange;

    void Awake() override;
    [[nodiscard]] int counter() const { return _counter; }
    void SetCounter(int value);
    void UpdateCounter();
    void OnEditCounter(const std::string& text);
    void AddCount();
    void SubCount();
};

class UIBase : public engine::ComponentT<UIBase> {
  public:
    virtual void AnimateEnter() {}
    virtual void AnimateExit() {}
    virtual void Init() {
        Refresh();
        AnimateEnter();
    }
    virtual void Close() { AnimateExit(); }
    virtual void Refresh() {}
};

}  // namespace zeph
