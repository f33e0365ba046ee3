// The display's hint pieces and the rating popup: the aiming guides of the first two levels, the combo
// banner with the board's combo counter, and the template "UIPopScore". Layout in pixels of the
// 1080 x 2400 reference screen.

#include "QelBehaviour/BhvSine.h"
#include "QelUI/UIFrameIndex.h"
#include "QelUI/UIPopAnimate.h"
#include "board/ComboCtrl.h"
#include "board/UsePropGuide.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/AtlasCache.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/ShineSweep.h"
#include "engine/ui/graphics/UIParticleRenderer.h"
#include "i18n/I18NText.h"
#include "i18n/TextKeys.h"
#include "screens/ScreenBuild.h"
#include "screens/ScreenTemplates.h"
#include "screens/ShootBallGuide.h"
#include "screens/ShootRefringenceBallGuide.h"
#include "screens/StarRate.h"
#include "screens/UICombo.h"
#include "screens/UIPopScore.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace zeph {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::UiColor;
namespace sb = screen_build;

namespace {

// Outline colour shared by the captions of both shooting guides and by the prop hint's words.
const UiColor kInk{0.23f, 0.16f, 0.35f, 1};

// A one-line label that shows `key` of the word table in the current language, shrinking down to
// 60 % of its size for the longer languages.
engine::Text* WordLabel(Transform* parent, const char* name, std::string_view key, int size) {
    // The text holds "$" plus the key and has its size limits before I18NText is added below.
    engine::Text* text = sb::Label(parent, name, "$" + std::string(key), size);
    text->resizeTextForBestFit = true;
    // Whole-number arithmetic, multiplied first because 3 / 5 alone would be 0: size 44 may shrink
    // to 26, size 72 to 43.
    text->resizeTextMinSize = size * 3 / 5;
    text->resizeTextMaxSize = size;
    text->gameObject()->AddComponent<I18NText>();
    return text;
}

// Moves the looked-up sprite into shared ownership, or returns null when the atlas yields none.
// The banner's frame loop leaves a null out; its particle renderer takes the result as it comes.
std::shared_ptr<const engine::Sprite> UiSprite(const char* atlas, const char* name) {
    if (auto sprite = engine::AtlasCache::GetSprite(atlas, name))
        return std::make_shared<const engine::Sprite>(std::move(*sprite));
    return nullptr;
}

// A guide on `hint` (the ribbon the display shows): its text with an outline, the hand and its two poses.
template <class Guide>
void AddShootGuide(GameObject* hint, std::string_view caption, engine::Vec2 start, engine::Vec2 end) {
    // Guide may be any component type with the fields text, textLine, pic, picPos and pop. All the
    // pieces are children of the hint, so start and end are offsets within it.
    Transform* t = hint->transform();
    auto* guide = hint->AddComponent<Guide>();
    engine::Text* text = WordLabel(t, "text", caption, 44);
    auto* line = text->gameObject()->AddComponent<engine::Outline>();
    line->effectColor = kInk;
    guide->text = text;
    guide->textLine = line;
    // The two poses are bare rects without a picture, so they draw nothing; they carry a position
    // and, for the start, a scale of 0.7.
    RectTransform* from = sb::Rect("picStart", t, start.x, start.y, 10, 10);
    from->transform()->SetLocalScale({0.7f, 0.7f, 1});
    RectTransform* to = sb::Rect("picEnd", t, end.x, end.y, 10, 10);
    RectTransform* hand = sb::Rect("pic", t, start.x, start.y, 120, 120);
    engine::Image* picture = sb::Picture(hand, "button", {1, 1, 1, 0.85f});
    // The hand must not catch the touches meant for what lies beneath it.
    picture->raycastTarget = false;
    guide->pic = hand->transform();
    // The order matters: entry 0 is the start pose, entry 1 the end pose.
    guide->picPos = {engine::Handle<Transform>(from->transform()),
                     engine::Handle<Transform>(to->transform())};
    auto* pop = hint->AddComponent<UIPopAnimate>();
    // The pop's content is the caption alone; the hand and the poses are its siblings and stay
    // outside it.
    pop->content = text->gameObject();
    pop->isAutoStartAnimate = false;
    pop->isAutoEndAnimate = false;
    pop->isFadeOutDisable = true;
    guide->pop = pop;
}

GameObject* BuildPopScore(Transform* parent) {
    GameObject* root = sb::Full("UIPopScore", parent)->gameObject();
    // The root stays inactive until the popup is complete, so that no component wakes with half
    // its fields set. The SetActive(true) at the end must stay after the last assignment.
    root->SetActive(false);
    engine::Image* dark = sb::Backdrop(root->transform());
    RectTransform* content = sb::Rect("content", root->transform(), 0, 0, 900, 700);
    sb::Picture(content, "panel");
    auto* pop = root->AddComponent<UIPopAnimate>();
    pop->darkImage = dark;
    pop->content = content->gameObject();
    pop->isAutoStartAnimate = false;
    pop->isAutoEndAnimate = false;
    pop->isFadeOutDisable = true;
    auto* score = root->AddComponent<UIPopScore>();
    score->pop = pop;
    sb::Picture(sb::Rect("ribbon", content->transform(), 0, 260, 760, 150), "ribbon");
    RectTransform* group = sb::Rect("starGroup", content->transform(), 0, 0, 800, 160);
    // Five stars centred on the middle one: x runs -310, -155, 0, 155, 310. At 140 wide they leave
    // gaps of 15 and reach 380 to each side, inside the 800 of the group.
    for (int i = 0; i < 5; ++i) {
        engine::Button* star = sb::Btn("star" + std::to_string(i + 1), group->transform(),
                                       (static_cast<float>(i) - 2) * 155, 0, 140, 140, "star_empty");
        engine::Image* lit = sb::Picture(sb::Rect("lit", star->transform(), 0, 0, 140, 140), "star_filled");
        // The lit picture covers the whole button, so it has to let taps through to the star below
        // it.
        lit->raycastTarget = false;
        // Only the fifth star's lit picture is of the Filled type, so it can show a part of its
        // width; the other four are shown whole or not at all.
        if (i == 4) {
            lit->type = engine::Image::Type::Filled;
            lit->fillMethod = engine::Image::FillMethod::Horizontal;
            lit->fillOrigin = 0;
        }
        lit->gameObject()->SetActive(false);
        // The index counts from 1, matching the names star1 to star5, while the loop counts from
        // 0.
        star->gameObject()->AddComponent<StarRate>()->index = i + 1;
    }
    score->starGroup = group->transform();
    root->SetActive(true);
    return root;
}

}  // namespace

// Either hint may be null and is then skipped without affecting the other. The first hand path
// runs 320 across and 200 up, the second 540 across and 240 up.
void AddShootGuides(GameObject* first, GameObject* second) {
    if (first) AddShootGuide<ShootBallGuide>(first, text_keys::guide_shoot, {-160, -320}, {160, -120});
    if (second)
        AddShootGuide<ShootRefringenceBallGuide>(second, text_keys::guide_bounce, {-160, -320}, {380, -80});
}

// Hangs the words on an existing guide, which must not be null, and hands it the two animations
// through propTexttween and pop.
void AddPropGuideText(UsePropGuide* guide) {
    // The pop scales the words' holder, the breathing the words themselves.
    RectTransform* words = sb::Rect("words", guide->transform(), 0, 0, 620, 110);
    engine::Text* text = WordLabel(words->transform(), "text", text_keys::guide_prop, 44);
    text->gameObject()->AddComponent<engine::Outline>()->effectColor = kInk;
    // The words breathe while the hint shows.
    auto* breath = text->gameObject()->AddComponent<BhvSine>();
    breath->movement = BhvSine::Movement::scale;
    breath->period = 1.2f;
    breath->SetMagnitudeField(0.08f);
    // The breathing starts switched off; the guide gets the component below so that it can be
    // switched on with the hint.
    breath->SetEnabled(false);
    guide->propTexttween = breath;
    auto* pop = guide->gameObject()->AddComponent<UIPopAnimate>();
    // Pop and breathing both write a scale. On one shared transform they would overwrite each
    // other, so the content here is the holder and not the text.
    pop->content = words->gameObject();
    pop->isAutoStartAnimate = false;
    pop->isAutoEndAnimate = false;
    pop->isFadeOutDisable = true;
    guide->pop = pop;
}

// Builds the banner under the HUD and returns its root; the combo counter is created along with
// it, so one call sets up both.
GameObject* BuildComboBanner(Transform* hud) {
    GameObject* root = sb::Rect("UICombo", hud, 0, 500, 800, 260)->gameObject();
    auto* combo = root->AddComponent<UICombo>();
    GameObject* light = sb::Rect("psLight", root->transform(), 0, 0, 10, 10)->gameObject();
    // With no loop and a rate of 0, the burst at time 0 is the only source: 24 sparks at speed 700
    // for 0.5 s, so each flies about 350 units. The settings must be complete before AddComponent
    // takes them.
    engine::ParticleSettings burst;
    burst.duration = 0.6f;
    burst.loop = false;
    // Nothing is emitted when the banner appears; the system waits to be played through
    // combo->psLight.
    burst.playOnAwake = false;
    burst.startLifetime = engine::MinMaxCurve::Constant(0.5f);
    burst.startSpeed = engine::MinMaxCurve::Constant(700.0f);
    burst.startSize = engine::MinMaxCurve::Constant(48.0f);
    burst.rateOverTime = 0;
    burst.bursts = {engine::ParticleBurst{0.0f, 24, 1, 0.01f}};
    light->AddComponent<engine::ParticleSystem>(burst);
    light->AddComponent<engine::UIParticleRenderer>()->sprite = UiSprite("art/ui", "particle_sparkle");
    combo->psLight = light->GetComponent<engine::ParticleSystem>();
    RectTransform* pictureRect = sb::Rect("picture", root->transform(), 0, 0, 700, 170);
    engine::Image* picture = sb::Picture(pictureRect, "ribbon");
    picture->raycastTarget = false;
    picture->gameObject()->AddComponent<engine::ShineSweep>();
    WordLabel(pictureRect->transform(), "label", text_keys::combo, 72);
    auto* frames = picture->gameObject()->AddComponent<UIFrameIndex>();
    frames->lockedSize = true;
    frames->targetImage = picture;
    // The order of this list gives the frame numbers: 0 ribbon, 1 button, 2 tile. A sprite that
    // isn't found adds no entry, so those after it move down by one.
    for (const auto& [atlas, name] : {std::pair{"art/screens", "ribbon"}, std::pair{"art/ui", "button"},
                                      std::pair{"art/screens", "tile"}})
        if (auto sprite = UiSprite(atlas, name)) frames->sprites.push_back(sprite);
    combo->uIFrameIndex = frames;
    // The board's combo counter plays the banner from the second merge within a second.
    GameObject* counter = GameObject::Create("ComboCtrl", hud);
    // The counter is a sibling of the banner, not its child, so switching the banner off leaves
    // the counter running.
    counter->AddComponent<ComboCtrl>()->uiCombo = root;
    return root;
}

// Only the popup is a template and has to be registered before it is instantiated by name; the
// guides and the banner are built by direct calls.
void RegisterHintTemplates() {
    engine::Templates::Register("UIPopScore", BuildPopScore);
}

}  // namespace zeph
