/*
 * Builds the editor scene in code: a camera, a canvas and two panels whose components are wired to
 * the widgets made for them. BuildEditor creates both panels inactive, lets BuildGridPanel and
 * BuildEntryPanel fill in their fields, links the panels to each other and only then activates the
 * entry panel. The button callbacks reach the panel components through handles that are looked up
 * at each click. RegisterEditorScene gives the builder to SceneManager under the scene's name.
 */
#include "board/editor/EditorScene.h"

#include "QelUI/UISwitchChild.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "board/UIlevel.h"
#include "board/editor/EditorChess.h"
#include "board/editor/EditorPalette.h"
#include "board/editor/UIEditMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/AtlasCache.h"
#include "engine/scene/CameraComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"

#include <memory>
#include <string>

namespace zeph {
namespace {

using namespace zeph::engine;

constexpr const char* kAtlas = "art/editor";
// The canvas is laid out on a 1080 x 2400 screen; positions below are canvas pixels from its bottom left.
constexpr float kWidth = 1080.0f;
constexpr float kHeight = 2400.0f;
// The band of the screen in which a press paints: under the top bar, over the palette.
constexpr float kBandTop = 2150.0f;
// This is also the height of the bottom panel, so the panel's upper edge and the lower limit for
// painting coincide.
constexpr float kBandBottom = 760.0f;
// The grid starts scrolled so that its first row sits under the top bar.
constexpr float kGridStartY = -1500.0f;
// Used for the pictures of the grid cells and of the palette buttons, so both are built at one
// size.
constexpr float kCellPicture = 88.0f;

std::shared_ptr<const Sprite> EditorSprite(const std::string& name) {
    auto sprite = AtlasCache::GetSprite(kAtlas, name);
    // A sprite the cache does not return becomes a null pointer, which the callers assign to the
    // image as it is.
    return sprite ? std::make_shared<const Sprite>(std::move(*sprite)) : nullptr;
}

// A rect of w x h centred at (x, y) from the bottom left of its parent.
RectTransform* Box(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    auto* rt = EnsureRectTransform(GameObject::Create(name, parent->gameObject()));
    rt->Set({0, 0}, {0, 0}, {x, y}, {w, h});
    return rt;
}

// A rect of w x h centred at (x, y) from the centre of its parent.
RectTransform* Centred(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    auto* rt = EnsureRectTransform(GameObject::Create(name, parent->gameObject()));
    rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {w, h});
    return rt;
}

// These overloads take the rect that another Box or Centred call returned, so that nested widgets
// need no transform lookup at each call.
RectTransform* Box(const std::string& name, RectTransform* parent, float x, float y, float w, float h) {
    return Box(name, parent->transform(), x, y, w, h);
}
RectTransform* Centred(const std::string& name, RectTransform* parent, float x, float y, float w, float h) {
    return Centred(name, parent->transform(), x, y, w, h);
}

Image* Fill(RectTransform* rt, UiColor colour) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = colour;
    return image;
}

Text* Label(RectTransform* rt, std::string text, int size,
            Text::Anchor alignment = Text::Anchor::MiddleCenter) {
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = size;
    label->alignment = alignment;
    label->wrap = false;
    // Labels take no raycasts, so a press on a caption reaches the button or field underneath.
    label->raycastTarget = false;
    return label;
}

template <class Fn>
Button* TextButton(const std::string& name, Transform* parent, float x, float y, float w, float h,
                   const std::string& caption, Fn onClick) {
    RectTransform* rt = Box(name, parent, x, y, w, h);
    Fill(rt, {0.25f, 0.45f, 0.85f, 1});
    auto* button = rt->gameObject()->AddComponent<Button>();
    RectTransform* text = Centred("Text", rt, 0, 0, w, h);
    Label(text, caption, 34)->bold = true;
    button->onClick.AddListener(std::move(onClick));
    return button;
}

// The cell: its 34 palette pictures, one shown at a time.
GameObject* BuildCell(Transform* parent) {
    GameObject* cell = GameObject::Create("EditorChess", parent ? parent->gameObject() : nullptr);
    EnsureRectTransform(cell)->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kCellPicture, kCellPicture});
    // The template stays hidden in its pool; its copies wake when the pool hands them out.
    cell->SetActive(false);
    // Child i shows the picture of palette index i, and UIEditMain passes palette indices straight
    // to the switch, so the children must be created in this order. Picture 0, the empty cell, is
    // the one that starts visible.
    for (int i = 0; i < EditorPalette::kCount; ++i) {
        RectTransform* rt = Centred(std::to_string(i), cell->transform(), 0, 0, kCellPicture, kCellPicture);
        auto* picture = rt->gameObject()->AddComponent<Image>();
        picture->sprite = EditorSprite("cell_" + std::to_string(i));
        picture->raycastTarget = false;
        rt->gameObject()->SetActive(i == 0);
    }
    cell->AddComponent<UISwitchChild>();  // switches its own children
    // Its Awake looks for the UISwitchChild on the same object, so the template needs both
    // components for its copies to work.
    cell->AddComponent<EditorChess>();
    return cell;
}

// Fills in the widget fields that UIEditMain reads. The panel must still be inactive here, because
// the component's Start builds the grid from ballPool and boadGrid.
void BuildGridPanel(UIEditMain* editor, Transform* panel, Canvas* canvas) {
    editor->rootCanvas = canvas;
    // The grid first, so that the bars drawn after it cover the rows outside the band.
    RectTransform* grid = Centred("BoadGrid", panel, 0, kGridStartY, kWidth, 0);
    editor->boadGrid = grid->transform();
    GameObject* poolObject = GameObject::Create("ballPool", panel->gameObject());
    EnsureRectTransform(poolObject);
    GameObject* cell = BuildCell(poolObject->transform());
    // The pool must know its template before UIEditMain::BuildGrid asks it for cells.
    poolObject->AddComponent<BhvEasyPool>()->Init(cell, 0);
    editor->ballPool = poolObject->GetComponent<BhvEasyPool>();

    // These two markers carry the limits of the painting band to UIEditMain::Update, which
    // compares the pointer with their positions on the actual screen instead of with the layout
    // constants.
    editor->topPos = Box("topPos", panel, kWidth / 2, kBandTop, 10, 10)->transform();
    editor->downPos = Box("downPos", panel, kWidth / 2, kBandBottom, 10, 10)->transform();

    // Captured by the callbacks in place of the raw pointer, so that a click does nothing once the
    // editor component no longer exists.
    Handle<UIEditMain> self = editor;
    // The bar's centre lies halfway between the band's top and the canvas top: (2400 + 2150) / 2 =
    // 2275 with a height of 250, so it spans 2150 to 2400.
    RectTransform* top =
        Box("TopBar", panel, kWidth / 2, (kHeight + kBandTop) / 2, kWidth, kHeight - kBandTop);
    Fill(top, {0.10f, 0.12f, 0.22f, 1});
    struct Action {
        const char* name;
        const char* caption;
        void (*run)(UIEditMain&);
    };
    // Lambdas without captures convert to the plain function pointer `run`, which lets the table
    // be constexpr. The entries are laid out from left to right in this order.
    static constexpr Action kActions[] = {
        {"BackBtn", "Back", [](UIEditMain& e) { e.ClickBackBtn(); }},
        {"PasteBtn", "Paste", [](UIEditMain& e) { e.ClickPasteBtn(); }},
        {"CopyBtn", "Copy", [](UIEditMain& e) { e.ClickCopyBtn(); }},
        {"CleanBtn", "Clean", [](UIEditMain& e) { e.ClickCleanBtn(); }},
        {"UpBtn", "Up", [](UIEditMain& e) { e.ClickMoveBtn(false); }},
        {"DownBtn", "Down", [](UIEditMain& e) { e.ClickMoveBtn(true); }},
    };
    // Six buttons 160 wide at a pitch of 178 leave gaps of 18. Their centres run from 95 to 985,
    // so the row covers 15 to 1065 of the 1080 pixels.
    float x = 95;
    for (const Action& action : kActions) {
        TextButton(action.name, top->transform(), x, 155, 160, 100, action.caption, [self, run = action.run] {
            if (UIEditMain* e = self.Get()) run(*e);
        });
        x += 178;
    }
    editor->messageText = Label(Box("MessageText", top, kWidth / 2, 50, 1040, 60), "", 28);

    RectTransform* bottom = Box("Bottom", panel, kWidth / 2, kBandBottom / 2, kWidth, kBandBottom);
    Fill(bottom, {0.10f, 0.12f, 0.22f, 1});
    RectTransform* buttons = Box("BtnGrid", bottom, kWidth / 2, 520, kWidth, 480);
    editor->btnGrid = buttons->transform();
    for (int i = 0; i < EditorPalette::kCount; ++i) {
        const float bx = 68.0f + 118.0f * static_cast<float>(i % 9);
        const float by = 420.0f - 118.0f * static_cast<float>(i / 9);
        RectTransform* rt = Box(std::to_string(i), buttons, bx, by, 108, 108);
        Fill(rt, {0.18f, 0.21f, 0.34f, 1});
        Centred("picture", rt, 0, 0, kCellPicture, kCellPicture)
            ->gameObject()
            ->AddComponent<Image>()
            ->sprite = EditorSprite("cell_" + std::to_string(i));
        // `i` is captured by value because the click comes long after the loop has ended.
        rt->gameObject()->AddComponent<Button>()->onClick.AddListener([self, i] {
            if (UIEditMain* e = self.Get()) e->ChooseSelectBg(i);
        });
    }
    // Created after the buttons so that child indices 0 to 33 of BtnGrid belong to them:
    // ChooseSelectBg finds a button by its child index, then moves this frame under it.
    RectTransform* frame = Centred("SelectBg", buttons, 0, 0, 118, 118);
    auto* frameImage = frame->gameObject()->AddComponent<Image>();
    frameImage->sprite = EditorSprite("palette_select");
    // The frame lies over the button it marks, so it has to let presses through.
    frameImage->raycastTarget = false;
    editor->selectBg = frame->transform();

    // The label starts empty, and UIEditMain::Start writes the key help into it.
    Text* help =
        Label(Box("KeyCodeText", bottom, kWidth / 2, 142, 1040, 280), "", 23, Text::Anchor::UpperLeft);
    help->lineSpacing = 0.95f;
    // The help text is in simplified Chinese, so the label is marked with that language.
    help->language = "zh-hans";
    editor->KeyCodeText = help;
}

void BuildEntryPanel(UIlevel* entry, Transform* panel) {
    // Created before its siblings so that they are drawn over it.
    Fill(Box("Backdrop", panel, kWidth / 2, kHeight / 2, kWidth, kHeight), {0.10f, 0.12f, 0.22f, 1});
    Label(Box("Title", panel, kWidth / 2, 2150, 1000, 100), "Level editor", 56)->bold = true;
    RectTransform* fieldRect = Box("InputField", panel, kWidth / 2, 1500, 1000, 900);
    Fill(fieldRect, {0.93f, 0.93f, 0.96f, 1});
    auto* field = fieldRect->gameObject()->AddComponent<InputField>();
    Text* shown = Label(Centred("Text", fieldRect, 0, 0, 960, 860), "", 30, Text::Anchor::UpperLeft);
    // Label turns wrapping off, but a level string can run to hundreds of characters without a
    // line break, so the field's text turns it on again.
    shown->wrap = true;
    shown->color = {0.1f, 0.1f, 0.15f, 1};
    field->textComponent = shown;
    Text* placeholder = Label(Centred("Placeholder", fieldRect, 0, 0, 960, 860),
                              "Paste or type a level string", 30, Text::Anchor::UpperLeft);
    placeholder->color = {0.5f, 0.5f, 0.55f, 1};
    field->placeholder = placeholder;
    entry->inputField = field;

    Handle<UIlevel> self = entry;
    struct Action {
        const char* name;
        const char* caption;
        void (*run)(UIlevel&);
    };
    static constexpr Action kActions[] = {
        {"PasteBtn", "Paste", [](UIlevel& l) { l.ClickPasteBtn(); }},
        {"CleanBtn", "Clean", [](UIlevel& l) { l.ClickCleanBtn(); }},
        {"EditorBtn", "Editor", [](UIlevel& l) { l.ClickGoToEditorBtn(); }},
        {"TryPlayBtn", "Try", [](UIlevel& l) { l.ClickTryPlayBtn(); }},
    };
    // Four buttons 230 wide at a pitch of 260 have their centres at 150, 410, 670 and 930, so the
    // row covers 35 to 1045.
    float x = 150;
    for (const Action& action : kActions) {
        TextButton(action.name, panel, x, 900, 230, 120, action.caption, [self, run = action.run] {
            if (UIlevel* l = self.Get()) run(*l);
        });
        x += 260;
    }
    entry->messageText = Label(Box("MessageText", panel, kWidth / 2, 760, 1040, 80), "", 30);
}

void BuildEditor(Scene&) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<CameraComponent>()->backgroundColour = {0.10f, 0.12f, 0.22f, 1.0f};

    GameObject* canvasObject = GameObject::Create("EditorCanvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {kWidth, kHeight};
    // At 0.5 the width and the height ratios weigh equally in the scale when the screen's aspect
    // differs from the reference.
    scaler->matchWidthOrHeight = 0.5f;

    // Both panels are built inactive so that their fields are in place before they wake; the entry panel
    // shows first and the grid panel builds its cells when it is first shown.
    GameObject* gridObject = GameObject::Create("UIEditMain", canvasObject);
    gridObject->SetActive(false);
    // Both panels fill the canvas, so positions measured from a panel's bottom left are canvas
    // positions too.
    EnsureRectTransform(gridObject)->StretchToParent();
    auto* editor = gridObject->AddComponent<UIEditMain>();
    GameObject* entryObject = GameObject::Create("UIlevel", canvasObject);
    entryObject->SetActive(false);
    EnsureRectTransform(entryObject)->StretchToParent();
    auto* entry = entryObject->AddComponent<UIlevel>();

    BuildGridPanel(editor, gridObject->transform(), canvas);
    BuildEntryPanel(entry, entryObject->transform());
    // The links run both ways because each panel refers to the other; UIEditMain::ClickBackBtn,
    // for one, shows the entry panel through uIlevel.
    editor->uIlevel = entry;
    entry->editMain = editor;
    entryObject->SetActive(true);
}

}  // namespace

void RegisterEditorScene() {
    SceneManager::RegisterScene("Editor", BuildEditor);
}

}  // namespace zeph
