#include "QelUI/UIImageFlyTo.h"
#include "QelUI/UIFrameAnimate.h"
#include "QelUI/UIGroupFade.h"
#include "QelUI/UIHorseRaceLamp.h"
#include "QelUI/UIInputCounter.h"
#include "QelUI/UISafeArea.h"

#include "QelUtils/pools/BhvEasyPool.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zeph {

using engine::GameObject;
using engine::Transform;
using engine::Tween;
using engine::Vec3;

namespace {

constexpr float kPi = 3.14159265358979f;

engine::Tween JumpTo(Transform* t, Vec3 to, float power, float duration) {
    return engine::TweenFx::DOJump(t, to, power, 1, duration);
}

}  // namespace

// ---- UIImageFlyTo

void UIImageFlyTo::Awake() {
    if (!bhvEasyPool) bhvEasyPool = gameObject()->GetComponent<BhvEasyPool>();
}

void UIImageFlyTo::Emit(Vec3 endPos, int count, float flightTime) {
    if (!IsActiveAndEnabled()) return;
    targetPosition = endPos;
    StartCoroutine(FlyToDelay(count, flightTime));
}

void UIImageFlyTo::Emit(int count, float flightTime) {
    if (!IsActiveAndEnabled()) return;
    startPosition = transform()->Position();
    targetPosition = targetObject ? targetObject->transform()->Position() : Vec3{};
    StartCoroutine(FlyToDelay(count, flightTime));
}

void UIImageFlyTo::Emit(Vec3 startPos, Vec3 endPos, int count, float flightTime, EmitCallback callback) {
    if (!IsActiveAndEnabled()) return;
    onParticleEmit = std::move(callback);
    emitCount = count;
    duration = flightTime;
    startPosition = startPos;
    targetPosition = endPos;
    StartCoroutine(FlyToDelay(count, flightTime));
}

engine::Routine UIImageFlyTo::FlyToDelay(int count, float flightTime) {
    if (flightTime == 0) flightTime = duration;
    if (count == 0) count = emitCount;
    BhvEasyPool* pool = bhvEasyPool.Get();
    if (!pool) {
        engine::log::Warn("UIImageFlyTo on '{}': no pool to take images from", gameObject()->Name());
        co_return;
    }
    for (int i = 0; i < count; ++i) {
        GameObject* obj = pool->Get();
        if (!obj) co_return;
        Transform* t = obj->transform();
        engine::SetLastingPosition(t, startPosition);
        if (onParticleEmit) onParticleEmit(obj, i, count);
        const Vec3 ownScale = t->LocalScale();
        t->SetLocalScale(Vec3::Zero());
        t->SetAsLastSibling();
        if (emitTime > 0) co_await engine::WaitSeconds{emitTime};
        if (!obj->IsAlive()) continue;

        const float r = engine::Random::Range(radiusMin, radiusMax);
        engine::Sequence seq = engine::Sequence::Create();
        if (spawnType == SpawnType::Explode || spawnType == SpawnType::Drop) {
            const float a = spawnType == SpawnType::Explode
                                ? 2 * kPi * static_cast<float>(i) / static_cast<float>(count)
                                : (kPi / 2) * static_cast<float>(i) / static_cast<float>(count);
            const float s = 0.3f + engine::Random::Range(-0.2f, 0.2f);
            const Vec3 spot = startPosition + Vec3{std::cos(a), std::sin(a), 0} * r;
            engine::TweenFx::DOScale(t, spawnType == SpawnType::Explode ? ownScale : Vec3::One(), s)
                .SetEase(engine::Ease::OutBack);
            if (spawnType == SpawnType::Explode) {
                seq.Append(engine::TweenFx::DOMove(t, spot, s));
            } else {
                seq.Append(JumpTo(t, spot, 300, s).SetEase(engine::Ease::OutBounce));
            }
        } else {
            t->SetLocalScale(ownScale);
        }
        seq.AppendInterval(moveDelayTime);
        if (moveType == MoveType::JumpTo) {
            seq.Append(
                JumpTo(t, targetPosition, static_cast<float>(engine::Random::Range(-300, 300)), flightTime));
        } else {
            seq.Append(engine::TweenFx::DOMove(t, targetPosition, flightTime));
        }
        seq.Insert(flightTime + moveDelayTime + 0.3f, engine::TweenFx::DOScale(t, Vec3::Zero(), 0.3f));
        engine::Handle<GameObject> item(obj);
        engine::Handle<BhvEasyPool> home(pool);
        seq.SetId(static_cast<const void*>(obj)).AppendCallback([item, home, ownScale] {
            GameObject* o = item.Get();
            if (!o) return;
            engine::Tweens::Kill(static_cast<const void*>(o));
            o->transform()->SetLocalScale(ownScale);
            if (home) home->Put(o);
        });
        seq.SetLink(obj->Watch());
    }
}

// ---- UIHorseRaceLamp

void UIHorseRaceLamp::ResetState() {
    Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i)
        engine::SetLastingLocalPosition(t->GetChild(i), {0, height * static_cast<float>(i), 0});
}

void UIHorseRaceLamp::OnEnable() {
    StartCoroutine(RunRace());
}

engine::Routine UIHorseRaceLamp::RunRace() {
    for (;;) {
        Transform* t = transform();
        const int n = t->ChildCount();
        if (n == 0) {
            // Nothing to show: wait rather than divide by zero, and pick up children added later.
            engine::log::Warn("UIHorseRaceLamp on '{}': no children to show", gameObject()->Name());
            co_await engine::WaitSeconds{displayTime > 0 ? displayTime : 1.0f};
            continue;
        }
        const int cur = index % n;
        const int prev = (index - 1) % n;  // keeps the dividend's sign: -1 while index is 0
        for (int i = 0; i < n; ++i) {
            Transform* child = t->GetChild(i);
            if (i == cur) {
                engine::TweenFx::DOLocalMove(child, Vec3::Zero(), transitionTime);
            } else if (i == prev) {
                engine::TweenFx::DOLocalMove(child, {0, height, 0}, transitionTime);
            } else {
                engine::SetLastingLocalPosition(child, {0, -height, 0});
            }
        }
        co_await engine::WaitSeconds{displayTime};
        ++index;
    }
}

// ---- UIGroupFade

void UIGroupFade::Awake() {
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    StartFade(fadeIn, fadeWait, fadeOut, autoStart);
}

void UIGroupFade::SetAlpha(float a) {
    if (canvasGroup) canvasGroup->alpha = a;
}

void UIGroupFade::StartFade(float in, float wait, float out, bool start) {
    fadeIn = in;
    fadeWait = wait;
    fadeOut = out;
    _fadeIn = _fadeWait = _fadeOut = 0;
    SetAlpha(in == 0 ? 1.0f : 0.0f);
    fading_ = start;
}

void UIGroupFade::Restart() {
    _fadeWait = _fadeOut = 0;
    fading_ = true;
}

void UIGroupFade::FadeOut() {
    fading_ = true;
    _fadeWait = fadeWait;
    _fadeOut = 0;
}

void UIGroupFade::Update() {
    if (!fading_) return;
    const float dt = engine::Time::DeltaTime();
    const auto smooth = [](float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    };
    const auto open = [](float elapsed, float length) { return length != 0 && elapsed <= length; };
    if (open(_fadeIn, fadeIn)) {
        _fadeIn += dt;
        SetAlpha(smooth(_fadeIn / fadeIn));
    } else if (open(_fadeWait, fadeWait)) {
        _fadeWait += dt;
        SetAlpha(1);
    } else if (open(_fadeOut, fadeOut)) {
        _fadeOut += dt;
        SetAlpha(1 - smooth(_fadeOut / fadeOut));
    } else {
        fading_ = false;
        onFadeOut.Invoke();
        SetAlpha(0);
    }
}

// ---- UIFrameAnimate

void UIFrameAnimate::SetAniIndex(int value) {
    if (value == _aniIndex) return;
    _aniIndex = value;
    SetAnimation(value);
}

void UIFrameAnimate::SetAnimation(int index) {
    if (aniDataList.empty()) return;
    chosen_ = std::clamp(index, 0, static_cast<int>(aniDataList.size()) - 1);
    _aniName = aniDataList[static_cast<std::size_t>(chosen_)].name;
    UpdateFrame();
}

void UIFrameAnimate::SetAnimation(const std::string& name) {
    if (name == _aniName) return;
    _aniName = name;
    for (std::size_t i = 0; i < aniDataList.size(); ++i) {
        if (aniDataList[i].name != name) continue;
        if (static_cast<int>(i) != _aniIndex) {
            _aniIndex = static_cast<int>(i);
            SetAnimation(_aniIndex);
        }
        return;
    }
}

void UIFrameAnimate::UpdateFrame() {
    const AniData* data = curAniData();
    if (!data || data->sprites.empty()) return;
    if (auto* image = gameObject()->GetComponent<engine::Image>()) {
        image->sprite = data->sprites[static_cast<std::size_t>(curFrameIndex) % data->sprites.size()];
    }
}

void UIFrameAnimate::Update() {
    const AniData* data = curAniData();
    if (!data) return;
    timer += engine::Time::DeltaTime();
    if (timer >= data->speed) {
        timer = 0;
        ++curFrameIndex;
        UpdateFrame();
    }
}

// ---- UISafeArea

void UISafeArea::Awake() {
    rect = gameObject()->GetComponent<engine::RectTransform>();
    UpdateContent();
}

void UISafeArea::UpdateContent() {
    edgeRect.left = edgeRect.right = edgeRect.top = edgeRect.bottom = 0;
    if (IsIPhoneX()) {
        edgeRect.top = -52;
        edgeRect.bottom = 34;
    }
    if (engine::RectTransform* r = rect.Get()) {
        r->SetOffsetMin({edgeRect.left, edgeRect.bottom});
        r->SetOffsetMax({edgeRect.right, edgeRect.top});
    }
}

float UISafeArea::GetScreenRatioVertical() {
    const engine::Vec2 s = engine::UI::ScreenSize();
    return s.y > 0 ? s.x / s.y : 0;
}

bool UISafeArea::IsIPhoneX() {
    if (GetScreenRatioVertical() <= 0.5f) return true;
    const std::string model = engine::Platform::DeviceModel();
    for (const char* m : {"iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2", "iPhone11,6"}) {
        if (model == m) return true;
    }
    return false;
}

// ---- UIInputCounter

void UIInputCounter::Awake() {
    engine::Handle<engine::Component> self(this);
    if (buttonLeft)
        buttonLeft->onClick.AddListener([self, this] {
            if (self) SubCount();
        });
    if (buttonRight)
        buttonRight->onClick.AddListener([self, this] {
            if (self) AddCount();
        });
    if (numberField)
        numberField->onEndEdit.AddListener([self, this](const std::string& text) {
            if (self) OnEditCounter(text);
        });
    UpdateCounter();
}

void UIInputCounter::SetCounter(int value) {
    if (value == _counter) return;
    _counter = value;
    UpdateCounter();
    onCounterChange.Invoke(value);
}

void UIInputCounter::UpdateCounter() {
    if (numberField) numberField->SetText(std::to_string(_counter));
}

void UIInputCounter::OnEditCounter(const std::string& text) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        value = !text.empty() && text[0] == '-' ? min : max;
    } else if (ec != std::errc() || ptr != text.data() + text.size()) {
        value = 0;
    }
    SetCounter(std::clamp(value, min, max));
}

void UIInputCounter::AddCount() {
    SetCounter(std::clamp(_counter + 1, min, max));
}

void UIInputCounter::SubCount() {
    SetCounter(std::clamp(_counter - 1, min, max));
}

}  // namespace zeph
