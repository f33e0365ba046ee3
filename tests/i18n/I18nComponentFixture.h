#pragma once
// The localised components' world: a small word table (EN, ZH, TH columns; "only_en" in EN alone), the
// recording audio device, an empty scene, and builders that configure a component before its object
// is activated (as a template sets fields before the first enabling).

#include "I18nFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

#include <filesystem>
#include <memory>
#include <string>

namespace zeph::testing {

inline constexpr std::string_view kComponentWords =
    "key,EN,ZH,TH\n"
    "-\n"
    "title,Title,标题,หัวข้อ\n"
    "Play now,Play now!,现在玩!,เล่นเลย!\n"
    "score,Score {0} of {1},得分{0}/{1},คะแนน {0}/{1}\n"
    "only_en,English only\n";

class I18nComponentFixture : public I18nFixture {
  protected:
    void SetUp() override {
        I18nFixture::SetUp();
        engine::PlayerLoop::Shutdown();
        engine::AudioSystem::Init(true);
        const std::filesystem::path shipped =
            std::filesystem::path(ZEPH_SOURCE_DIR) / "assets" / "audio" / "se";
        std::filesystem::create_directories(folder_ / "assets" / "audio" / "se");
        for (const char* clip : {"Click.wav", "CoinFly.wav"})
            std::filesystem::copy_file(shipped / clip, folder_ / "assets" / "audio" / "se" / clip);
        Write("i18n/ComponentWords.csv", kComponentWords);
        WriteConfig("ComponentWords");
        ASSERT_EQ(I18N::Instance().gameLang(), GameLanguage::EN);
    }
    void TearDown() override {
        engine::PlayerLoop::Shutdown();
        engine::AudioSystem::Shutdown();
        I18nFixture::TearDown();
    }

    // An inactive object with a w x h rect; activate it once its components are configured.
    static engine::GameObject* Inactive(const std::string& name, float w = 100, float h = 100) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        engine::EnsureRectTransform(go)->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {w, h});
        return go;
    }

    static std::shared_ptr<const engine::Sprite> MakeSprite(const std::string& name, float w = 8,
                                                            float h = 8) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        sprite->texture =
            engine::Texture::Create(static_cast<int>(w), static_cast<int>(h), engine::Colour::White());
        sprite->rect = {0, 0, w, h};
        return sprite;
    }

    static void Language(GameLanguage language) { I18N::Instance().setLanguage(language); }
};

}  // namespace zeph::testing
