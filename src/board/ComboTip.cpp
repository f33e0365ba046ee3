/*
 * Shows one combo banner: picks the index, plays its sound, swaps in its picture and words, and
 * activates the object. With a positive showSeconds it also pops the banner in and schedules Hide
 * by the name that RegisterMethods lists.
 */
#include "board/ComboTip.h"

#include "audio_fx/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/ui/graphics/Image.h"
#include "i18n/I18N.h"

namespace zeph {

void ComboTip::Show(int index) {
    shownIndex = index > maxNum ? engine::Random::Range(0, maxNum) : index;
    AudioManager::Instance().Play("combo_" + std::to_string(shownIndex), 1.0f);
    if (atlas) {
        const std::string name = SpriteName(shownIndex);
        engine::Image* image = trsTip ? trsTip->gameObject()->GetComponent<engine::Image>() : nullptr;
        // A name the atlas lacks leaves the picture of the earlier show in place.
        if (image && atlas->Has(name)) {
            image->sprite = std::make_shared<const engine::Sprite>(*atlas->GetSprite(name));
            image->SetNativeSize();
        }
    }
    if (engine::Text* words = tipText.Get();
        words && shownIndex >= 0 && static_cast<std::size_t>(shownIndex) < tipWordKeys.size())
        words->text = I18N::Instance().GetValue(tipWordKeys[static_cast<std::size_t>(shownIndex)]);
    gameObject()->SetActive(true);
    if (showSeconds <= 0) return;
    // The banner pops in, and a show while one is up starts its time again.
    if (engine::Transform* t = trsTip.Get()) {
        // A pop-in still running would scale the banner alongside the new one, so it is killed by
        // its id first.
        engine::Tweens::Kill(gameObject());
        t->SetLocalScale(engine::Vec3{0.3f, 0.3f, 0.3f});
        engine::TweenFx::DOScale(t, 1.0f, 0.35f)
            .SetEase(engine::Ease::OutBack)
            .SetId(gameObject())
            .SetLink(gameObject()->Watch());
    }
    // Without the cancel, a second show at 1.5 s with showSeconds 2 would vanish at 2 s, not 3.5
    // s.
    CancelInvoke("Hide");
    Invoke("Hide", showSeconds);
}

void ComboTip::Hide() {
    gameObject()->SetActive(false);
}

std::string ComboTip::SpriteName(int index) const {
    const std::string digits = std::to_string(index);
    std::string name;
    for (char c : atlasNameTemplate) {
        if (c == '*')
            name += digits;
        else
            name += c;
    }
    return name;
}

}  // namespace zeph
