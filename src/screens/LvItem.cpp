/*
 * Drives one level button of the map. Refresh takes a level index, reads the saved progress and
 * sets the number, the stars and one of three looks: locked, passed, or current with a pulsing
 * ring. A tap either shows the locked message or stores the level and starts the game.
 */
#include "screens/LvItem.h"

#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "audio_fx/AudioManager.h"
#include "board/GameData.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/tweenfx/UiTweens.h"
#include "engine/ui/widgets/Button.h"
#include "i18n/I18N.h"
#include "i18n/TextKeys.h"
#include "progress/DataSaveManager.h"
#include "screens/TipManager.h"
#include "screens/internal/OwnParts.h"

#include <string>

namespace zeph {

// pulse and wired_ are left out on purpose: a clone that copied a set wired_ would skip adding its
// own click listener in OwnParts.
LvItem::LvItem(const LvItem& other)
    : ComponentT(other),
      fiItemState(other.fiItemState),
      starRoot(other.starRoot),
      nowLevel(other.nowLevel),
      txtLv(other.txtLv),
      savedLv(other.savedLv),
      level(other.level) {}

void LvItem::Awake() {
    OwnParts();
}

// Called from both Awake and Refresh, so the parts are ready whichever comes first; wired_ keeps
// the listener from being added twice.
void LvItem::OwnParts() {
    own_parts::KeepOwn(this, fiItemState);
    own_parts::KeepOwn(this, starRoot);
    own_parts::KeepOwn(this, nowLevel);
    own_parts::KeepOwn(this, txtLv);
    if (wired_) return;
    wired_ = true;
    if (auto* button = GetComponent<engine::Button>()) {
        // The listener holds a handle, not a bare pointer, and does nothing once the item is gone.
        engine::Handle<LvItem> self(this);
        button->onClick.AddListener([self] {
            if (LvItem* item = self.Get()) item->OnBtnLv();
        });
    }
}

void LvItem::OnDisable() {
    StopPulse();
}

void LvItem::OnDestroy() {
    StopPulse();
}

void LvItem::StopPulse() {
    pulse.Kill();
    pulse = {};
}

void LvItem::Refresh(int lvIndex) {
    OwnParts();
    savedLv = DataSaveManager::Instance().GetLv();
    level = lvIndex;
    if (engine::Text* number = txtLv.Get()) number->text = std::to_string(level + 1);
    RefreshStars();
    RefreshState();
}

void LvItem::RefreshStars() {
    engine::GameObject* stars = starRoot.Get();
    if (stars == nullptr) return;
    // With 2 stars earned, children 0 and 1 get frame 1 and child 2 gets frame 0.
    const int lit = DataSaveManager::Instance().GetLevelStars(level);
    engine::Transform* root = stars->transform();
    for (int k = 0; k < root->ChildCount(); ++k)
        if (auto* star = root->GetChild(k)->gameObject()->GetComponent<UIFrameIndex>())
            star->SetIndex(k < lit ? 1 : 0);
}

// With savedLv 5, level 6 is locked (frame 2, no stars), level 4 is passed (frame 1) and level 5
// is current (frame 0 and the ring). The old pulse is stopped first, as a reused button may have
// been the current one.
void LvItem::RefreshState() {
    StopPulse();
    engine::Image* ring = nowLevel.Get();
    if (ring) ring->gameObject()->SetActive(false);
    UIFrameIndex* state = fiItemState.Get();
    engine::GameObject* stars = starRoot.Get();
    if (savedLv < level) {
        if (state) state->SetIndex(2);
        if (stars) stars->SetActive(false);
        return;
    }
    if (stars) stars->SetActive(true);
    if (savedLv != level) {
        if (state) state->SetIndex(1);
        return;
    }
    if (state) state->SetIndex(0);
    if (ring == nullptr) return;
    ring->gameObject()->SetActive(true);
    engine::Transform* t = ring->transform();
    // Each round starts small and opaque: the rewind at every loop puts both back.
    t->SetLocalScale({0.95f, 0.6f, 1});
    engine::UiColor c = ring->color;
    c.a = 1;
    ring->color = c;
    // One round lasts 1.8 s: the ring grows until 0.5, fades until 0.8, then rests for a second.
    // The link ties the endless loop to the ring's lifetime.
    pulse = engine::Sequence::Create();
    pulse.Insert(0, engine::TweenFx::DOScale(t, engine::Vec3{1.9f, 1.2f, 1}, 0.5f))
        .Insert(0.5f, engine::TweenFx::DOFade(ring, 0, 0.3f))
        .AppendInterval(1.0f)
        .SetLoops(engine::kInfiniteLoops, engine::LoopType::Restart)
        .SetLink(t->Watch());
}

void LvItem::OnBtnLv() {
    AudioManager::Instance().Play("Click");
    // Reads the progress afresh, since savedLv is only as recent as the last Refresh.
    if (DataSaveManager::Instance().GetLv() < level) {
        TipManager::Instance().ShowMessage(I18N::Instance().GetValue(text_keys::locked));
        return;
    }
    // Must be set before the event goes out, so that its listeners find the chosen level.
    GameData::I().mLv = level;
    GlobalEvent::Dispatcher(GameEvents::Game_Start);
}

}  // namespace zeph
