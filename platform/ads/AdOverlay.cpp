/*
 * Puts the simulated ad on screen as a canvas of plain UI objects and keeps it in step with
 * AdDisplay. Sync drives it: it asks AdDisplay for the current ad, builds the objects when there
 * is no root, and rewrites texts only where something changed. Taps run the other way, from the
 * button listeners into AdDisplay, whose Close calls Sync again. The handles and the last values
 * written share one static Parts, so Build has to run before Sync touches a text.
 */
#include "platform/ads/AdOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/widgets/Button.h"
#include "platform/ads/AdDisplay.h"

#include <fmt/format.h>

namespace zeph::platform::ads {

namespace {

using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::UiColor;

// Canvas units are pixels of the 1080 x 2400 reference screen, origin bottom left.
struct Parts {
    engine::Handle<GameObject> root;
    engine::Handle<Text> title;
    engine::Handle<Text> details;
    engine::Handle<Text> countdown;
    engine::Handle<GameObject> close;
    // Compared by address only and not read through, so it does no harm once the ad it pointed to
    // is gone.
    const DisplayedAd* shown = nullptr;  // the ad the texts describe
    // -1 equals no count Sync can compute, as the remaining time is never below 0, so it forces
    // the countdown line to be written.
    int shownSeconds = -1;
    bool shownRewarded = false;
};

Parts& P() {
    static Parts parts;
    return parts;
}

RectTransform* Rect(const char* name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rt = engine::EnsureRectTransform(go);
    rt->Set(anchor, anchor, {0.0f, 0.0f}, size);
    return rt;
}

Text* Label(const char* name, engine::Transform* parent, float y, float height, int size, UiColor colour) {
    RectTransform* rt = Rect(name, parent, {0.5f, 0.5f}, {900.0f, height});
    rt->SetAnchoredPosition({0.0f, y});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->fontSize = size;
    text->color = colour;
    text->alignment = Text::Anchor::MiddleCenter;
    text->raycastTarget = false;  // taps go to the ad behind the words
    return text;
}

void Build() {
    Parts& p = P();
    GameObject* root = GameObject::Create(AdOverlay::kRootName, nullptr);
    engine::KeepAcrossScenes(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = AdOverlay::kSortingOrder;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 2400.0f};
    scaler->matchWidthOrHeight = 0.5f;

    // The ad itself covers the screen and takes every tap that misses the close button.
    GameObject* ad = GameObject::Create("AdContent", root->transform());
    engine::EnsureRectTransform(ad)->StretchToParent();
    ad->AddComponent<Image>()->color = {0.10f, 0.11f, 0.16f, 0.97f};
    ad->AddComponent<engine::Button>()->onClick.AddListener([] { AdDisplay::Tap(); });

    RectTransform* card = Rect("Card", ad->transform(), {0.5f, 0.5f}, {960.0f, 720.0f});
    auto* cardImage = card->gameObject()->AddComponent<Image>();
    cardImage->color = {0.93f, 0.91f, 0.84f, 1.0f};
    cardImage->raycastTarget = false;
    const UiColor ink{0.16f, 0.14f, 0.22f, 1.0f};
    // The three lines are placed by their offset from the card's centre; their heights, 110 + 320
    // + 110 = 540, leave gaps within the card's 720.
    p.title = Label("Title", card->transform(), 250.0f, 110.0f, 64, ink);
    p.details = Label("Details", card->transform(), 20.0f, 320.0f, 40, ink);
    p.countdown = Label("Countdown", card->transform(), -250.0f, 110.0f, 56, {0.70f, 0.22f, 0.16f, 1.0f});

    RectTransform* close = Rect(AdOverlay::kCloseName, ad->transform(), {1.0f, 1.0f}, {140.0f, 140.0f});
    close->SetAnchoredPosition({-110.0f, -190.0f});
    close->gameObject()->AddComponent<Image>()->color = {0.93f, 0.91f, 0.84f, 1.0f};
    // Close syncs the overlay, so the root is hidden from inside this listener. It is deactivated,
    // not destroyed, and the next ad uses it again.
    close->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([] { AdDisplay::Close(); });
    Text* cross = Label("X", close->transform(), 0.0f, 140.0f, 72, ink);
    // Label makes every text 900 wide; this cuts the cross down to the 140 x 140 of its button.
    engine::EnsureRectTransform(cross->gameObject())
        ->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {140.0f, 140.0f});
    cross->text = "X";
    p.close = close->gameObject();
    p.root = root;
}

std::string Describe(const DisplayedAd& ad) {
    const std::string revenue = ad.network == "MAX" ? fmt::format("revenue {:g} per impression", ad.revenue)
                                                    : fmt::format("eCPM {:g}", ad.revenue);
    return fmt::format("{} {}\nunit {}\nfilled by {}\n{}", ad.network, ad.format, ad.unit,
                       ad.adNetwork.empty() ? "-" : ad.adNetwork, revenue);
}

// The seconds left decide first, then whether the reward has been granted. A late MAX reward
// arrives here with ad.rewarded false, so its countdown reads "Ends in" and not "Reward in".
std::string Countdown(const DisplayedAd& ad, int seconds, bool rewarded) {
    if (seconds > 0)
        return ad.rewarded ? fmt::format("Reward in {} s", seconds) : fmt::format("Ends in {} s", seconds);
    if (rewarded) return "Reward granted";
    return ad.rewarded ? "No reward" : "";
}

}  // namespace

void AdOverlay::Sync() {
    Parts& p = P();
    const DisplayedAd* ad = AdDisplay::Current();
    if (!ad) {
        if (GameObject* root = p.root.Get(); root && root->ActiveSelf()) root->SetActive(false);
        // AdDisplay keeps its ad in one static optional, so successive ads can have the same
        // address. Clearing the pointer here is what makes the next ad count as new and get its
        // own texts.
        p.shown = nullptr;
        return;
    }
    if (!p.root) {
        // Clearing every part first also drops the remembered ad and seconds, so the new, still
        // empty texts are filled further down.
        p = Parts{};
        Build();
    }
    GameObject* root = p.root.Get();
    if (!root->ActiveSelf()) root->SetActive(true);
    if (p.shown != ad) {
        p.shown = ad;
        p.title->text = "Simulated ad";
        p.details->text = Describe(*ad);
        p.shownSeconds = -1;
    }
    // Rounds up, so the line reaches 0 only when the countdown is really over: 2001 ms gives 3, 1
    // ms gives 1, 0 ms gives 0.
    const int seconds = (AdDisplay::RemainingMs() + 999) / 1000;
    const bool rewarded = AdDisplay::Rewarded();
    if (seconds != p.shownSeconds || rewarded != p.shownRewarded) {
        p.shownSeconds = seconds;
        p.shownRewarded = rewarded;
        p.countdown->text = Countdown(*ad, seconds, rewarded);
    }
    const bool closable = AdDisplay::CloseButtonVisible();
    if (p.close->ActiveSelf() != closable) p.close->SetActive(closable);
}

GameObject* AdOverlay::Root() {
    return P().root.Get();
}

// Reads the text object itself, so after a close it still gives the last line written; it is empty
// before the first build.
std::string AdOverlay::CountdownText() {
    const Text* text = P().countdown.Get();
    return text ? text->text : std::string();
}

}  // namespace zeph::platform::ads
