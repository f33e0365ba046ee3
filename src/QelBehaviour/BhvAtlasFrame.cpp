/*
 * Puts an atlas sprite on the object's renderer by name. Setting an index builds a name from the
 * template, and that name, a given one or a randomly picked one all end in Show, which has
 * ResetImageSprite choose between the atlas sprite, the default sprite and nothing.
 */
#include "QelBehaviour/BhvAtlasFrame.h"

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/SpriteRenderer.h"

#include <algorithm>

namespace zeph {

namespace {

std::string WithoutClone(std::string name) {
    static constexpr std::string_view kSuffix = "(Clone)";
    // The search resumes where the text was cut, so repeated suffixes all go:
    // "coin_1(Clone)(Clone)" becomes "coin_1".
    for (auto at = name.find(kSuffix); at != std::string::npos; at = name.find(kSuffix, at)) {
        name.erase(at, kSuffix.size());
    }
    return name;
}

}  // namespace

std::string BhvAtlasFrame::GetNameFromTemplate(int value) const {
    const std::string digits = std::to_string(value);
    std::string out;
    out.reserve(atlasNameTemplate.size() + digits.size());
    for (char c : atlasNameTemplate) {
        if (c == '*') {
            out += digits;
        } else {
            out += c;
        }
    }
    return out;
}

std::string BhvAtlasFrame::ResetImageSprite(std::string_view name) {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (atlas && atlas->Has(name)) {
        if (renderer) renderer->sprite = atlas->GetSprite(name);
        return std::string(name);
    }
    // A missing frame falls back to the default sprite where one is set, so the object never keeps
    // showing a frame it was told to leave.
    if (defaultSprite) {
        if (renderer) renderer->sprite = defaultSprite;
        return defaultSprite->name;
    }
    if (renderer) renderer->sprite.reset();
    return {};
}

void BhvAtlasFrame::Show(std::string_view name) {
    ResetImageSprite(name);
    // Records the name asked for, even when the default sprite or nothing is shown in its place.
    _frameName = std::string(name);
}

void BhvAtlasFrame::index(int value) {
    value = std::clamp(value, 0, indexMax);
    Show(GetNameFromTemplate(value));
    // Only this setter moves _index; showing a frame by name or by SetRandomFrameName leaves the
    // old index standing.
    _index = value;
}

void BhvAtlasFrame::frameName(std::string_view name) {
    Show(name);
}

void BhvAtlasFrame::SetRandomIndex(int min, int max) {
    index(engine::Random::Range(min, max));
}

void BhvAtlasFrame::SetRandomFrameName() {
    if (!atlas || atlas->SpriteCount() == 0) {
        engine::log::Warn("BhvAtlasFrame {}: no atlas sprites to pick from", gameObject()->Name());
        return;
    }
    const auto sprites = atlas->GetSprites();
    const int pick = engine::Random::Range(0, static_cast<int>(sprites.size()));
    Show(WithoutClone(sprites[static_cast<std::size_t>(pick)].name));
}

}  // namespace zeph
