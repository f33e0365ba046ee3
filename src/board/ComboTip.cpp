#include "board/ComboTip.h"

#include "audio_fx/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/ui/graphics/Image.h"

namespace zeph {

void ComboTip::Show(int index) {
    shownIndex = index > maxNum ? engine::Random::Range(0, maxNum) : index;
    AudioManager::Instance().Play("combo_" + std::to_string(shownIndex), 1.0f);
    if (atlas) {
        const std::string name = SpriteName(shownIndex);
        engine::Image* image = trsTip ? trsTip->gameObject()->GetComponent<engine::Image>() : nullptr;
        if (image && atlas->Has(name)) {
            image->sprite = std::make_shared<const engine::Sprite>(*atlas->GetSprite(name));
            image->SetNativeSize();
        }
    }
    gameObject()->SetActive(true);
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
