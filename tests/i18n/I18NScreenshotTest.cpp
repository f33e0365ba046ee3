// The localised sample screen (a title, a button label and texts with arguments, keys from the shipped
// word table, fonts wired through the global font entries) rendered headless after a change to each of
// EN, ZH, JP, KO, RU and TH. The screenshots are left under the build folder to be looked at; the test
// checks that every label took its language's text and font, and that the drawn pixels changed.

#include "I18nFixture.h"
#include "engine/app/Rendering.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "i18n/I18NText.h"
#include "i18n/TextKeys.h"
#include "tests/support/OutputDir.h"

#include <cmath>
#include <string>
#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;

constexpr int kW = 1080;
constexpr int kH = 2400;

class I18NScreenshotTest : public I18nFixture {
  protected:
    void SetUp() override {
        I18nFixture::SetUp();
        UseShippedAssets();
        engine::PlayerLoop::Shutdown();
        started = engine::StartRendering({.headless = true, .width = kW, .height = kH});
    }
    void TearDown() override {
        engine::PlayerLoop::Shutdown();
        engine::PlayerLoop::ClearHooks();
        engine::RenderSystem::Shutdown();
        engine::UI::Reset();
        I18nFixture::TearDown();
    }

    // A label centred at (x, y) of the canvas, w x h, showing `key` with `params`.
    static engine::Text* Label(engine::Transform* parent, std::string_view key,
                               std::vector<std::string> params, float x, float y, float w, float h, int size,
                               engine::UiColor color) {
        GameObject* go = GameObject::Create(std::string(key), parent);
        go->SetActive(false);
        engine::EnsureRectTransform(go)->Set({0, 0}, {0, 0}, {x, y}, {w, h});
        auto* text = go->AddComponent<engine::Text>();
        text->text = "$" + std::string(key);
        text->fontSize = size;
        text->alignment = engine::Text::Anchor::MiddleCenter;
        text->color = color;
        go->AddComponent<I18NText>()->_params = std::move(params);
        go->SetActive(true);
        return text;
    }
    static engine::Image* Panel(engine::Transform* parent, float x, float y, float w, float h,
                                engine::UiColor color) {
        GameObject* go = GameObject::Create("panel", parent);
        engine::EnsureRectTransform(go)->Set({0, 0}, {0, 0}, {x, y}, {w, h});
        auto* image = go->AddComponent<engine::Image>();
        image->color = color;
        return image;
    }
    // Grey levels on a grid over the label areas, rows from the top of the frame.
    static std::vector<float> Samples() {
        auto* frame = static_cast<engine::OffscreenTarget*>(engine::RenderSystem::Target());
        std::vector<float> grey;
        for (int y = 400; y < 1500; y += 3)
            for (int x = 40; x < kW - 40; x += 3) {
                const engine::Colour c = frame->ReadPixel(x, y);
                grey.push_back(0.299f * c.r + 0.587f * c.g + 0.114f * c.b);
            }
        return grey;
    }

    bool started = false;
};

TEST_F(I18NScreenshotTest, SampleScreenInSixLanguages) {
    ASSERT_TRUE(started);
    engine::log::Capture capture;
    I18N& i18n = I18N::Instance();
    // As the game starts: the global entries give every language its face, and a language change picks
    // the entry of the start language.
    i18n.SetLangFonts(LanguageFonts(*engine::RenderSystem::Fonts()));
    i18n.SetUseCustomFonts(true);
    i18n.setLanguage(i18n.gameLang());

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    engine::Transform* root = canvas->transform();
    Panel(root, kW / 2.0f, kH / 2.0f, kW, kH, {0.11f, 0.13f, 0.2f, 1});
    Panel(root, kW / 2.0f, 1450, 960, 1100, {0.2f, 0.24f, 0.36f, 1});
    const engine::UiColor ink{1, 1, 1, 1}, gold{1, 0.84f, 0.35f, 1};
    engine::Text* title = Label(root, text_keys::task_title_1, {}, kW / 2.0f, 1860, 900, 140, 64, gold);
    engine::Text* level = Label(root, text_keys::level_key, {"12"}, kW / 2.0f, 1660, 900, 110, 56, ink);
    engine::Text* chances = Label(root, text_keys::surplus, {"3"}, kW / 2.0f, 1500, 900, 100, 44, ink);
    engine::Text* thanks = Label(root, text_keys::thank_rate, {}, kW / 2.0f, 1320, 820, 180, 44, ink);
    Panel(root, kW / 2.0f, 1080, 560, 150, {0.95f, 0.55f, 0.15f, 1});
    engine::Text* button = Label(root, text_keys::receive, {}, kW / 2.0f, 1080, 540, 140, 60, ink);

    struct Case {
        GameLanguage language;
        const char* code;  // the label's font choice
    };
    const Case cases[] = {{GameLanguage::EN, "EN"}, {GameLanguage::ZH, "ZH"}, {GameLanguage::JP, "JP"},
                          {GameLanguage::KO, "KO"}, {GameLanguage::RU, "RU"}, {GameLanguage::TH, "TH"}};
    std::vector<float> english;
    std::string englishTitle;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        i18n.setLanguage(c.language);
        engine::PlayerLoop::RunFrame(1.0 / 60.0);
        const std::string path =
            (testsupport::OutputDir() / ("i18n_sample_" + std::string(c.code) + ".png")).string();
        ASSERT_TRUE(engine::RenderSystem::SaveScreenshot(path));

        EXPECT_EQ(title->text, i18n.GetValue(text_keys::task_title_1));
        EXPECT_EQ(level->text, i18n.GetValue(text_keys::level_key, {"12"}, ""));
        EXPECT_EQ(chances->text, i18n.GetValue(text_keys::surplus, {"3"}, ""));
        EXPECT_EQ(thanks->text, i18n.GetValue(text_keys::thank_rate));
        EXPECT_EQ(button->text, i18n.GetValue(text_keys::receive));
        EXPECT_NE(level->text.find("12"), std::string::npos);
        for (const engine::Text* label : {title, level, chances, thanks, button})
            EXPECT_EQ(label->language, c.code);

        const std::vector<float> samples = Samples();
        if (c.language == GameLanguage::EN) {
            english = samples;
            englishTitle = title->text;
            continue;
        }
        EXPECT_NE(title->text, englishTitle);
        int changed = 0;
        for (std::size_t i = 0; i < samples.size(); ++i)
            if (std::fabs(samples[i] - english[i]) > 0.25f) ++changed;
        EXPECT_GT(changed, 500) << "the labels look as they did in EN";
    }
    // Every key and every face was found; the screen has no world camera, which is all the log may say.
    for (const engine::LogLine& line : capture.Lines())
        if (line.level >= engine::LogLevel::Warning) {
            EXPECT_NE(line.text.find("no enabled camera"), std::string::npos) << line.text;
        }
}

}  // namespace
}  // namespace zeph::testing
