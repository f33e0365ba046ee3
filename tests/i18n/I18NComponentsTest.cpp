// The six localised components on a live scene: relabelling on language changes, key forms and the
// fallbacks of lookups, font entries and the order of the two events, the image sizing rule, frame
// lists, missing elements and copies.

#include "I18nComponentFixture.h"
#include "QelUI/UIFrameIndex.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "i18n/I18NAudioSource.h"
#include "i18n/I18NFrameIndex.h"
#include "i18n/I18NImage.h"
#include "i18n/I18NSprite.h"
#include "i18n/I18NText.h"
#include "i18n/I18NTextMesh.h"

#include <functional>
#include <optional>
#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;
using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;

// What each of the six components has put on its element.
struct Shown {
    // Image, renderer and clip hold asset names, with "-" standing for no sprite. The frames are
    // shared pointers, so the defaulted comparison asks for the very same sprites in the same
    // order.
    std::string label, mesh, image, renderer, clip;
    Sprites frames;
    friend bool operator==(const Shown&, const Shown&) = default;
};
// GoogleTest finds this by its name and argument type and uses it when a comparison fails. Frames
// appear only as a number.
void PrintTo(const Shown& s, std::ostream* os) {
    *os << s.label << " | " << s.mesh << " | " << s.image << " | " << s.renderer << " | " << s.clip << " | "
        << s.frames.size() << " frames";
}

class I18NComponentsTest : public I18nComponentFixture {
  protected:
    // Builds the object while it is inactive, so the text, keys and font entries are all in place
    // when the localised component is first enabled. That is when it takes its key and its
    // defaults from the element. The element is returned; tests that need the component fetch it
    // from the object.
    engine::Text* Label(const std::string& text, const std::function<void(I18NText&)>& configure = {}) {
        GameObject* go = Inactive("label");
        auto* label = go->AddComponent<engine::Text>();
        label->text = text;
        auto* i18n = go->AddComponent<I18NText>();
        if (configure) configure(*i18n);
        // Activation runs the first set-up, so the label already shows the current language when
        // it is returned.
        go->SetActive(true);
        return label;
    }
    // The same for a mesh, whose text goes in through the constructor and is read back with
    // Text().
    engine::TextMesh* Mesh(const std::string& text,
                           const std::function<void(I18NTextMesh&)>& configure = {}) {
        GameObject* go = Inactive("mesh");
        auto* mesh = go->AddComponent<engine::TextMesh>(text);
        auto* i18n = go->AddComponent<I18NTextMesh>();
        if (configure) configure(*i18n);
        go->SetActive(true);
        return mesh;
    }
};

// Sets up one object per component, then walks EN, ZH, TH and EN again and compares all six
// elements at each stop.
TEST_F(I18NComponentsTest, EveryLiveComponentFollowsALanguageChange) {
    const auto enSprite = MakeSprite("en"), zhSprite = MakeSprite("zh");
    const Sprites enFrames = {MakeSprite("en0"), MakeSprite("en1")}, zhFrames = {MakeSprite("zh0")};
    const engine::AudioClip click = engine::AudioSystem::LoadClip("se/Click");
    const engine::AudioClip coin = engine::AudioSystem::LoadClip("se/CoinFly");
    // Without both clips the audio part would prove nothing, so a failed load ends the test here.
    ASSERT_TRUE(click && coin);

    engine::Text* label = Label("$title");
    engine::TextMesh* mesh = Mesh("score", [](I18NTextMesh& m) { m._params = {"3", "5"}; });

    GameObject* imageGo = Inactive("image");
    auto* image = imageGo->AddComponent<engine::Image>();
    // Whatever the element holds at activation becomes its default, so this sprite is what returns
    // for a language without a record.
    image->sprite = enSprite;
    imageGo->AddComponent<I18NImage>()->_images = {{GameLanguage::ZH, zhSprite}};
    imageGo->SetActive(true);

    GameObject* rendererGo = Inactive("renderer");
    auto* renderer = rendererGo->AddComponent<engine::SpriteRenderer>(*enSprite);
    rendererGo->AddComponent<I18NSprite>()->_sprites = {{GameLanguage::ZH, zhSprite}};
    rendererGo->SetActive(true);

    GameObject* soundGo = Inactive("sound");
    auto* sound = soundGo->AddComponent<engine::AudioSourceComponent>(engine::AudioSourceDef{.clip = click});
    soundGo->AddComponent<I18NAudioSource>()->_clips = {{GameLanguage::ZH, coin}};
    soundGo->SetActive(true);

    GameObject* framesGo = Inactive("frames");
    framesGo->AddComponent<engine::Image>();
    auto* frames = framesGo->AddComponent<UIFrameIndex>();
    frames->sprites = enFrames;
    framesGo->AddComponent<I18NFrameIndex>()->_spritesList = {{GameLanguage::ZH, zhFrames}};
    framesGo->SetActive(true);

    // Captures by reference and reads the elements anew on each call, so the same lambda serves
    // before and after every switch.
    auto shown = [&] {
        return Shown{label->text,
                     mesh->Text(),
                     image->sprite ? image->sprite->name : "-",
                     renderer->sprite ? renderer->sprite->name : "-",
                     sound->Source().Clip().Name(),
                     frames->sprites};
    };
    const Shown english{"Title", "Score 3 of 5", "en", "en", "se/Click", enFrames};
    EXPECT_EQ(shown(), english);

    // Disabled components keep following; TH has no asset records, so the defaults come back.
    label->gameObject()->SetActive(false);
    soundGo->SetActive(false);
    Language(GameLanguage::ZH);
    EXPECT_EQ(shown(), (Shown{"标题", "得分3/5", "zh", "zh", "se/CoinFly", zhFrames}));
    Language(GameLanguage::TH);
    EXPECT_EQ(shown(), (Shown{"หัวข้อ", "คะแนน 3/5", "en", "en", "se/Click", enFrames}));
    Language(GameLanguage::EN);
    // The round trip must end exactly where it began, which shows that no switch overwrote the
    // remembered defaults.
    EXPECT_EQ(shown(), english);
    // Swapping a clip never plays it.
    EXPECT_TRUE(engine::AudioSystem::Recorded().empty());
}

// Runs each key form through EN and then ZH. A custom key beats the text. A label trims it, so "
// title" with a trailing tab finds "title"; a mesh uses it as written, so " title" is not found
// and the text becomes empty. A key that has only an English text shows that text in ZH, without a
// warning.
TEST_F(I18NComponentsTest, KeyFormsAndLookupFallbacks) {
    struct Case {
        const char* name;
        // Chooses between an I18NTextMesh and an I18NText; onlyChangeFont is used for labels only.
        bool mesh;
        std::string text, customKey;
        // Values for {0}, {1} and so on. A placeholder without a value stays visible: "$score"
        // with only "7" gives "Score 7 of {1}".
        std::vector<std::string> params;
        bool onlyChangeFont;
        std::string english, chinese;
        std::string warning;  // logged on lookup, when not empty
    };
    const Case cases[] = {
        {"dollar key", false, "$title", "", {}, false, "Title", "标题", ""},
        {"every dollar goes", false, "$ti$tle", "", {}, false, "Title", "标题", ""},
        {"whole text is the key", false, "Play now", "", {}, false, "Play now!", "现在玩!", ""},
        {"missing key empties", false, "no such key", "", {}, false, "", "", "no such keyis not find"},
        {"custom key trimmed", false, "whatever", "  title\t", {}, false, "Title", "标题", ""},
        {"params", false, "$score", "", {"7", "9"}, false, "Score 7 of 9", "得分7/9", ""},
        {"too few params", false, "$score", "", {"7"}, false, "Score 7 of {1}", "得分7/{1}", ""},
        {"only fonts", false, "$title", "", {}, true, "$title", "$title", ""},
        {"EN fallback", false, "$only_en", "", {}, false, "English only", "English only", ""},
        {"mesh dollar key", true, "$title", "", {}, false, "Title", "标题", ""},
        {"mesh custom key as written", true, "title", " title", {}, false, "", "", " titleis not find"},
        {"mesh params", true, "score", "", {"1", "2"}, false, "Score 1 of 2", "得分1/2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left the language at ZH.
        Language(GameLanguage::EN);
        // Opened before the component is built, because the first lookup, and so the first
        // warning, happens on activation.
        engine::log::Capture capture;
        // Hides the difference between a label's text field and a mesh's Text(), so the checks
        // below are written once.
        std::function<std::string()> shown;
        GameObject* built = nullptr;
        if (c.mesh) {
            engine::TextMesh* mesh = Mesh(c.text, [&](I18NTextMesh& m) {
                m._customKey = c.customKey;
                m._params = c.params;
            });
            shown = [mesh] { return mesh->Text(); };
            built = mesh->gameObject();
        } else {
            engine::Text* label = Label(c.text, [&](I18NText& t) {
                t._customKey = c.customKey;
                t._params = c.params;
                t._onlyChangeFont = c.onlyChangeFont;
            });
            shown = [label] { return label->text; };
            built = label->gameObject();
        }
        EXPECT_EQ(shown(), c.english);
        Language(GameLanguage::ZH);
        EXPECT_EQ(shown(), c.chinese);
        if (!c.warning.empty()) {
            EXPECT_TRUE(capture.Has(c.warning));
        }
        // A missing key warns twice, once for the lookup on activation in EN and once for the
        // switch to ZH. The remaining cases must log no warning at all.
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.warning.empty() ? 0u : 2u);
        // A component left alive would follow the language changes of the next case and could add
        // its warnings to that case's capture.
        engine::DestroyImmediate(built);
    }
}

// A 40-point label whose own TH entry shrinks it by 15%, moves it left, makes it bold and spaces it out.
class LabelFontTest : public I18NComponentsTest {
  protected:
    // An entry that changes nothing but the size. The percentage is signed and counts only with
    // customFontSizeOffset on: for a size of 40, -15 gives 34 and 50 gives 60.
    static I18NFonts Entry(GameLanguage lang, int percent) {
        I18NFonts entry;
        entry.lang = lang;
        entry.customFontSizeOffset = true;
        entry.fontSizeOffsetPercent = percent;
        return entry;
    }
    // The values set on the label here are the defaults that the tests expect back later: size 40,
    // maximum 60, middle right, not bold and no language code.
    engine::Text* FortyPointLabel(bool dontOverwrite = false) {
        GameObject* go = Inactive("label");
        auto* label = go->AddComponent<engine::Text>();
        label->text = "$title";
        label->fontSize = 40;
        label->resizeTextMaxSize = 60;
        label->alignment = engine::Text::Anchor::MiddleRight;
        label->language = "";
        auto* i18n = go->AddComponent<I18NText>();
        I18NFonts own = Entry(GameLanguage::TH, -15);
        // Extends the percentage to the automatic maximum size as well, so 60 becomes 51.
        own.fontMaxSizeOffset = true;
        own.customAlignment = true;
        // Only the horizontal half of the anchor is replaced: MiddleRight becomes MiddleLeft.
        own.alignment = TextAlignment::left;
        own.customFontStyle = true;
        own.fontStyle = FontStyle::Bold;
        own.customLineSpacing = true;
        own.lineSpacing = 1.3f;
        i18n->_fonts = {own};
        // When set, the label ignores the global entry and keeps to its own.
        i18n->_dontOverwrite = dontOverwrite;
        go->SetActive(true);
        return label;
    }
};

TEST_F(LabelFontTest, OwnEntryOffsetsStayUntilAnotherAppliesAndDestroyRestores) {
    engine::Text* label = FortyPointLabel();
    Language(GameLanguage::TH);
    // 40 less 15% is 34, and the maximum of 60 less 15% is 51.
    EXPECT_EQ(label->fontSize, 34);
    EXPECT_EQ(label->resizeTextMaxSize, 51);
    EXPECT_EQ(label->alignment, engine::Text::Anchor::MiddleLeft);
    EXPECT_TRUE(label->bold);
    EXPECT_FLOAT_EQ(label->lineSpacing, 1.3f);
    EXPECT_EQ(label->language, "");  // the entry names no font: the label's own stays

    // Custom fonts are off: ZH has no entry and nothing else applies.
    Language(GameLanguage::ZH);
    EXPECT_EQ(label->text, "标题");
    // The text has moved on to Chinese while the size is still the one from the TH entry: a
    // language without an entry does not undo the last one applied.
    EXPECT_EQ(label->fontSize, 34);

    // Only the localised component goes. The label lives on and gets back the values it had before
    // the first entry was applied.
    engine::DestroyImmediate(label->gameObject()->GetComponent<I18NText>());
    EXPECT_EQ(label->fontSize, 40);
    EXPECT_EQ(label->resizeTextMaxSize, 60);
    EXPECT_EQ(label->alignment, engine::Text::Anchor::MiddleRight);
    EXPECT_FALSE(label->bold);
    EXPECT_FLOAT_EQ(label->lineSpacing, 1.0f);
    EXPECT_EQ(I18N::Events().ListenerCount(I18N::kLanguageChanged), 0u);
    // Both subscriptions must end with the component, or a later event would still be sent to it.
    EXPECT_EQ(I18N::Events().ListenerCount(I18N::kFontChanged), 0u);
}

// The language event applies the label's own entry, then the font event the global one (unless the
// label does not let it overwrite).
TEST_F(LabelFontTest, GlobalEntryComesAfterTheOwnOne) {
    struct Case {
        const char* name;
        bool dontOverwrite;
        std::optional<int> globalPercent;  // the global TH entry; none: TH has no global entry
        int expected;
    };
    // Percentages count from the remembered 40, not from the current size: the global 50% gives
    // 60, whereas 50% on top of the own entry's 34 would give 51. With no global TH entry the font
    // event restores 40, which undoes the own entry too. With dontOverwrite the own 34 stays in
    // both cases.
    const Case cases[] = {
        {"global entry wins", false, 50, 60},
        {"no global entry restores the defaults", false, std::nullopt, 40},
        {"dontOverwrite keeps the own entry", true, 50, 34},
        {"dontOverwrite without a global entry", true, std::nullopt, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        I18N& i18n = I18N::Instance();
        i18n.SetUseCustomFonts(true);
        // The ZH entry is there in all cases, so the global list is never empty, even when TH has
        // no entry in it.
        std::vector<I18NFonts> global = {Entry(GameLanguage::ZH, 25)};
        if (c.globalPercent) global.push_back(Entry(GameLanguage::TH, *c.globalPercent));
        i18n.SetLangFonts(global);
        // EN has neither a global nor an own entry here, so the label is built with its plain 40
        // points.
        Language(GameLanguage::EN);
        engine::Text* label = FortyPointLabel(c.dontOverwrite);
        Language(GameLanguage::TH);
        EXPECT_EQ(label->fontSize, c.expected);
        Language(GameLanguage::ZH);  // ZH: global +25% from the cached 40, unless ignored
        // 40 plus 25% is 50. The label that ignores global entries has none of its own for ZH, so
        // it stays at the 34 it got from TH.
        EXPECT_EQ(label->fontSize, c.dontOverwrite ? 34 : 50);
        engine::DestroyImmediate(label->gameObject());
    }
}

TEST_F(I18NComponentsTest, GlobalFontsSetTheLabelsLanguageCode) {
    // Font entries hold plain pointers to fonts inside the library, so it is declared before them
    // and must live for as long as they are used.
    engine::FontLibrary library;
    I18N& i18n = I18N::Instance();
    i18n.SetLangFonts(LanguageFonts(library));
    i18n.SetUseCustomFonts(true);
    Language(GameLanguage::EN);  // the global entry is chosen by a language change, as at start-up
    engine::Text* label = Label("$title");
    EXPECT_EQ(label->language, "EN");  // set up with the entry of the current language
    struct Case {
        GameLanguage language;
        const char* code;
    };
    // EN comes last, so that its code has to replace another one instead of just being left over
    // from the set-up.
    for (const Case& c :
         {Case{GameLanguage::ZH, "ZH"}, Case{GameLanguage::TW, "TW"}, Case{GameLanguage::JP, "JP"},
          Case{GameLanguage::KO, "KO"}, Case{GameLanguage::TH, "TH"}, Case{GameLanguage::RU, "RU"},
          Case{GameLanguage::EN, "EN"}}) {
        Language(c.language);
        EXPECT_EQ(label->language, c.code);
    }

    // A JP entry that borrows the Simplified Chinese face gets a code of that face, not "JP".
    I18NFonts borrowed;
    borrowed.lang = GameLanguage::JP;
    borrowed.font = &library.Get(engine::FontFamily::SimplifiedChinese);
    // Replaces the whole global list, so JP is now the only language with an entry. The language
    // change that follows picks it up.
    i18n.SetLangFonts({borrowed});
    Language(GameLanguage::JP);
    EXPECT_EQ(label->language, "ZH");
    // No entry for TH: the label's own (empty) code comes back.
    Language(GameLanguage::TH);
    EXPECT_EQ(label->language, "");
}

// An entry's named font reaches the label by its asset name, so the label is drawn in that face; the
// entry's language still picks the family that draws what the face lacks.
TEST_F(I18NComponentsTest, LabelTakesTheNamedFontOfItsEntry) {
    engine::FontLibrary library;
    I18NFonts bold;
    bold.lang = GameLanguage::EN;
    // The first argument is the asset name that the label will carry, the second the family the
    // font is filed under.
    bold.font = &library.Named("NotoSans-Bold", engine::FontFamily::Latin);
    I18NFonts thai;
    thai.lang = GameLanguage::TH;
    // A face without Thai letters is paired with the Thai family on purpose, so that drawing the
    // Thai title depends on the fallback.
    thai.font = &library.Named("NotoSans-Italic", engine::FontFamily::Thai);
    Language(GameLanguage::EN);
    // The same text without any entry, as the measure for the width check.
    engine::Text* plain = Label("$title");
    engine::Text* label = Label("$title", [&](I18NText& t) { t._fonts = {bold, thai}; });
    EXPECT_EQ(label->font, "NotoSans-Bold");
    EXPECT_EQ(label->language, "EN");
    // The heavier look comes from the face alone; the label's style flag is untouched.
    EXPECT_FALSE(label->bold);
    EXPECT_GT(label->preferredWidth(), plain->preferredWidth() + 1) << "drawn in the bold face";

    Language(GameLanguage::TH);
    EXPECT_EQ(label->font, "NotoSans-Italic");
    EXPECT_EQ(label->language, "TH");
    // The Thai letters, which the named face lacks, come from the Thai family: the width is that of a
    // Thai text in the Thai font.
    auto* thaiText = GameObject::Create("thai")->AddComponent<engine::Text>();
    // Copied after the switch, so it is the Thai title, here set with no named font and only the
    // language code.
    thaiText->text = label->text;
    thaiText->language = "TH";
    EXPECT_NEAR(label->preferredWidth(), thaiText->preferredWidth(), 0.5f);

    // Both the font name and the language code return to the empty values the label was built
    // with.
    engine::DestroyImmediate(label->gameObject()->GetComponent<I18NText>());
    EXPECT_EQ(label->font, "");
    EXPECT_EQ(label->language, "");
}

// The mesh version differs from the label: the font pointer goes straight into the settings, the
// vertical part of the anchor is kept but the maximum size is not scaled, and destroying the
// component restores nothing.
TEST_F(I18NComponentsTest, MeshTakesFontAndAlignmentDirectlyAndKeepsThemOnDestroy) {
    engine::FontLibrary library;
    engine::Font& thai = library.Get(engine::FontFamily::Thai);
    GameObject* go = Inactive("mesh");
    auto* mesh = go->AddComponent<engine::TextMesh>("$title");
    engine::TextSettings settings;
    settings.size = 40;
    settings.maxSize = 60;
    settings.alignment = engine::TextAnchor::LowerRight;
    // Handed over before activation, so that size 40 is what the percentage is taken from.
    mesh->SetSettings(settings);
    auto* i18n = go->AddComponent<I18NTextMesh>();
    I18NFonts entry;
    entry.lang = GameLanguage::TH;
    entry.font = &thai;
    entry.customFontSizeOffset = true;
    entry.fontSizeOffsetPercent = 10;
    // Switched on to show that a mesh ignores it: 10% more would turn 60 into 66, yet it stays 60.
    entry.fontMaxSizeOffset = true;
    entry.customAlignment = true;
    entry.alignment = TextAlignment::center;
    i18n->_fonts = {entry};
    go->SetActive(true);

    Language(GameLanguage::TH);
    EXPECT_EQ(mesh->Text(), "หัวข้อ");
    EXPECT_EQ(mesh->Settings().font, &thai);
    // 40 plus 10%.
    EXPECT_EQ(mesh->Settings().size, 44);
    EXPECT_EQ(mesh->Settings().maxSize, 60);                                 // no maximum auto-size
    EXPECT_EQ(mesh->Settings().alignment, engine::TextAnchor::LowerCenter);  // a label would stay right

    engine::DestroyImmediate(i18n);
    EXPECT_EQ(mesh->Settings().font, &thai);
    // Still 44 and not 40, although the component that changed it is gone.
    EXPECT_EQ(mesh->Settings().size, 44);
    EXPECT_EQ(I18N::Events().ListenerCount(I18N::kLanguageChanged), 0u);
}

// The kept side stays as it was and the other follows the sprite's proportions. KEEP_HEIGHT at 300
// x 100 with a 100 x 50 sprite gives a width of 100 * 100 / 50 = 200. KEEP_WIDTH at 50 x 10 with a
// 40 x 30 sprite gives a height of 50 * 30 / 40 = 37.5.
TEST_F(I18NComponentsTest, ImageSizingRule) {
    using Mode = I18NImageSizeMode;
    struct Case {
        Mode mode;
        engine::Vec2 start, sprite, expected;
    };
    const Case cases[] = {
        {Mode::NONE, {300, 40}, {100, 50}, {300, 40}},
        {Mode::NATIVE_SIZE, {300, 40}, {100, 50}, {100, 50}},
        {Mode::KEEP_HEIGHT, {300, 100}, {100, 50}, {200, 100}},
        {Mode::KEEP_HEIGHT, {10, 25}, {30, 60}, {12.5f, 25}},
        {Mode::KEEP_WIDTH, {200, 10}, {100, 50}, {200, 100}},
        {Mode::KEEP_WIDTH, {50, 10}, {40, 30}, {50, 37.5f}},
    };
    // Set before the objects exist, so the sprite and the size are already applied on activation,
    // with no further language change.
    Language(GameLanguage::ZH);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.mode) << " " << c.start.x << "x" << c.start.y);
        GameObject* go = Inactive("image", c.start.x, c.start.y);
        auto* image = go->AddComponent<engine::Image>();
        auto* i18n = go->AddComponent<I18NImage>();
        // Mode and records go in while the object is inactive, since activation is the only moment
        // at which this test has them applied.
        i18n->sizeMode = c.mode;
        const auto sprite = MakeSprite("zh", c.sprite.x, c.sprite.y);
        i18n->_images = {{GameLanguage::ZH, sprite}};
        go->SetActive(true);
        EXPECT_EQ(image->sprite, sprite);
        const engine::UiRect rect = image->rectTransform()->rect();
        EXPECT_FLOAT_EQ(rect.width, c.expected.x);
        EXPECT_FLOAT_EQ(rect.height, c.expected.y);
    }
}

TEST_F(I18NComponentsTest, ImageWithoutRecordsOrWithoutASpriteKeepsItsSize) {
    // Own, default and start size all differ, so each check can tell which of them took effect.
    const auto own = MakeSprite("own", 20, 20);
    GameObject* go = Inactive("image", 300, 40);
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = own;
    auto* i18n = go->AddComponent<I18NImage>();
    i18n->_defaultImage = MakeSprite("default", 64, 64);
    go->SetActive(true);
    Language(GameLanguage::ZH);
    EXPECT_EQ(image->sprite, own);  // no records: never touched, the default notwithstanding
    EXPECT_FLOAT_EQ(image->rectTransform()->rect().width, 300);

    // A record without a sprite clears the image and, with no native size to keep a side of, leaves
    // the size as it is.
    i18n->sizeMode = I18NImageSizeMode::KEEP_HEIGHT;
    // Changed on a live component: the records are read again at the next language change, not
    // copied at activation.
    i18n->_images = {{GameLanguage::TH, nullptr}};
    Language(GameLanguage::TH);
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_FLOAT_EQ(image->rectTransform()->rect().width, 300);
    EXPECT_FLOAT_EQ(image->rectTransform()->rect().height, 40);
    Language(GameLanguage::EN);  // EN has no record: the default, at its native size
    EXPECT_EQ(image->sprite->name, "default");
    // The mode is still KEEP_HEIGHT, so the square 64 x 64 default is fitted to the height of 40
    // and the width becomes 40 * 64 / 64 = 40.
    EXPECT_FLOAT_EQ(image->rectTransform()->rect().width, 40);
}

// A language change swaps only the list in UIFrameIndex. The image keeps its old sprite until
// SetIndex is called, so code that never sets the index again goes on showing the previous
// language's frame.
TEST_F(I18NComponentsTest, FrameIndexTakesTheLanguagesFramesOnTheNextIndex) {
    const Sprites en = {MakeSprite("en0"), MakeSprite("en1")};
    const Sprites zh = {MakeSprite("zh0"), MakeSprite("zh1")};
    const Sprites th = {MakeSprite("th0")};
    GameObject* go = Inactive("frames");
    auto* image = go->AddComponent<engine::Image>();
    auto* frames = go->AddComponent<UIFrameIndex>();
    frames->sprites = en;
    auto* i18n = go->AddComponent<I18NFrameIndex>();
    // The first record of a language wins.
    i18n->_spritesList = {{GameLanguage::ZH, zh}, {GameLanguage::TH, th}, {GameLanguage::ZH, th}};
    go->SetActive(true);
    frames->SetIndex(1);
    // Index 1 is used throughout, because it exists in the EN and ZH lists but lies past the end
    // of the single TH frame.
    EXPECT_EQ(image->sprite, en[1]);

    Language(GameLanguage::ZH);
    EXPECT_EQ(frames->sprites, zh);
    EXPECT_EQ(image->sprite, en[1]);  // shown until the index is set again
    frames->SetIndex(1);
    EXPECT_EQ(image->sprite, zh[1]);
    Language(GameLanguage::TH);
    frames->SetIndex(1);  // clamped to the one frame
    EXPECT_EQ(image->sprite, th[0]);
    Language(GameLanguage::EN);
    // EN has no record, so the list that was there at activation comes back.
    EXPECT_EQ(frames->sprites, en);
}

// Adds each component to an object that lacks its element. It must warn, stay unsubscribed, and
// complete its set-up when it is enabled again with the element present.
TEST_F(I18NComponentsTest, MissingElementIsReportedAndSetUpOnALaterEnabling) {
    struct Case {
        const char* name;
        // Returns the component as its base type, so the loop can destroy it without knowing which
        // of the six it is.
        std::function<engine::Component*(GameObject*)> addLocalised;
        std::function<void(GameObject*)> addElement;
        // The message starts with the object's name and the component's class, hence "bare" in
        // each of them.
        std::string warning;
    };
    const Case cases[] = {
        {"text", [](GameObject* g) { return g->AddComponent<I18NText>(); },
         [](GameObject* g) { g->AddComponent<engine::Text>()->text = "$title"; },
         "bare (I18NText): Text component was not found!"},
        {"mesh", [](GameObject* g) { return g->AddComponent<I18NTextMesh>(); },
         [](GameObject* g) { g->AddComponent<engine::TextMesh>("$title"); },
         "bare (I18NTextMesh): Text component was not found!"},
        {"image", [](GameObject* g) { return g->AddComponent<I18NImage>(); },
         [](GameObject* g) { g->AddComponent<engine::Image>(); },
         "bare (I18NImage): Image component was not found!"},
        {"sprite", [](GameObject* g) { return g->AddComponent<I18NSprite>(); },
         [](GameObject* g) { g->AddComponent<engine::SpriteRenderer>(); },
         "bare (I18NSprite): SpriteRenderer component was not found!"},
        {"audio", [](GameObject* g) { return g->AddComponent<I18NAudioSource>(); },
         [](GameObject* g) { g->AddComponent<engine::AudioSourceComponent>(); },
         "bare (I18NAudioSource): AudioSource component was not found!"},
        {"frames", [](GameObject* g) { return g->AddComponent<I18NFrameIndex>(); },
         [](GameObject* g) { g->AddComponent<UIFrameIndex>(); },
         "bare (I18NFrameIndex): UIFrameIndex component was not found!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::log::Capture capture;
        GameObject* go = engine::GameObject::Create("bare");
        // The object is already active, so the component is enabled, and reports the missing
        // element, as soon as it is added.
        engine::Component* localised = c.addLocalised(go);
        EXPECT_TRUE(capture.Has(c.warning));
        Language(GameLanguage::ZH);  // not subscribed: nothing to reach
        EXPECT_EQ(I18N::Events().ListenerCount(I18N::kLanguageChanged), 0u);

        // Adding the element alone is not what this checks; switching the object off and on gives
        // the component a new enabling, and with it a second try.
        go->SetActive(false);
        c.addElement(go);
        go->SetActive(true);
        // Exactly one listener: the failed first try left none behind, and the second subscribed
        // once.
        EXPECT_EQ(I18N::Events().ListenerCount(I18N::kLanguageChanged), 1u);
        engine::DestroyImmediate(localised);
        EXPECT_EQ(I18N::Events().ListenerCount(I18N::kLanguageChanged), 0u);
        engine::DestroyImmediate(go);
        // Back to EN, so the next case starts from the same language.
        Language(GameLanguage::EN);
    }
}

TEST_F(I18NComponentsTest, CopiesKeepTheKeyAndFollowOnTheirOwn) {
    engine::Text* label = Label("$title");
    Language(GameLanguage::ZH);
    // Copied while the label reads "标题". A copy that took its key from the visible text would look
    // that up and find nothing.
    GameObject* copy = engine::Instantiate(label->gameObject());
    auto* copied = copy->GetComponent<engine::Text>();
    EXPECT_EQ(copy->GetComponent<I18NText>()->key(), "title");  // not the translated text it was copied with
    // The copy has subscribed for itself and does not depend on the label it came from.
    EXPECT_EQ(I18N::Events().ListenerCount(I18N::kLanguageChanged), 2u);

    engine::DestroyImmediate(label->gameObject());
    Language(GameLanguage::TH);
    // With the first label destroyed, the copy still follows to Thai, and one listener is left.
    EXPECT_EQ(copied->text, "หัวข้อ");
    EXPECT_EQ(I18N::Events().ListenerCount(I18N::kLanguageChanged), 1u);
}

}  // namespace
}  // namespace zeph::testing
