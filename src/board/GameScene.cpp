#include "board/GameScene.h"

#include "QelBehaviour/BhvSpriteIndex.h"
#include "QelUI/UISwitchChild.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "QelUtils/pools/EasyPoolMgr.h"
#include "audio_fx/EffectManager.h"
#include "audio_fx/EffectTemplates.h"
#include "board/BoardLayers.h"
#include "board/BoardManager.h"
#include "board/CameraAutoFit.h"
#include "board/Chess.h"
#include "board/DrawLine.h"
#include "board/GameManager.h"
#include "board/LevelScreenStandIn.h"
#include "board/LinePoint.h"
#include "board/Pot.h"
#include "board/ShotBoard.h"
#include "board/UIWall.h"
#include "board/UIlevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/AtlasCache.h"
#include "engine/scene/CameraComponent.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/widgets/Button.h"

#include <string>

namespace zeph {
namespace {

using namespace zeph::engine;

constexpr const char* kAtlas = "art/board";

std::optional<Sprite> BoardSprite(const std::string& name) {
    return AtlasCache::GetSprite(kAtlas, name);
}

GameObject* Child(const char* name, Transform* parent, Vec3 local = {}) {
    GameObject* go = GameObject::Create(name, parent ? parent->gameObject() : nullptr);
    go->transform()->SetLocalPosition(local);
    return go;
}

SpriteRenderer* Picture(GameObject* go, const std::string& sprite, int order) {
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->sprite = BoardSprite(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

BhvSpriteIndex* SpriteChoice(GameObject* go, SpriteRenderer* renderer, const std::string& prefix, int first,
                             int count) {
    auto* choice = go->AddComponent<BhvSpriteIndex>();
    choice->spriteRenderer = renderer;
    for (int i = 0; i < count; ++i)
        choice->sprites.push_back(BoardSprite(prefix + std::to_string(first + i)));
    return choice;
}

// The ball template: the picture of its kind, the extra pictures of doubles, figures and arrows in the
// layout switch (plain, double, figure, arrows), the cloud, the red-packet pictures, the highlight and
// the effect parent. Chess finds these parts by their names.
GameObject* BuildBall(Transform* parent) {
    GameObject* root = GameObject::Create("Chess", parent ? parent->gameObject() : nullptr);
    root->SetActive(false);
    Transform* node = Child("node", root->transform())->transform();
    GameObject* iconObject = Child("icon", node);
    SpriteChoice(iconObject, Picture(iconObject, "ball_0", 1), "ball_", 0, 14);

    GameObject* layouts = Child("ballRoot", node);
    Child("plain", layouts->transform());
    GameObject* twin = Child("double", layouts->transform());
    GameObject* twinPic = Child("doublePic", twin->transform());
    SpriteChoice(twinPic, Picture(twinPic, "double_0", 2), "double_", 0, 5);
    GameObject* figure = Child("figure", layouts->transform());
    GameObject* figurePic = Child("addballPic", figure->transform());
    SpriteChoice(figurePic, Picture(figurePic, "figure_3", 2), "figure_", 3, 6);
    GameObject* arrows = Child("arrows", layouts->transform());
    GameObject* arrow = Child("arrowsTrans", arrows->transform());
    Picture(Child("arrowsPic", arrow->transform()), "arrow", 2);
    layouts->AddComponent<UISwitchChild>();  // switches its own children

    GameObject* cloud = Child("cloudBg", node);
    Picture(cloud, "cloud", 3);
    cloud->SetActive(false);
    GameObject* qp = Child("img_qp", node);
    Picture(qp, "redpacket_bg", 1);
    Picture(Child("img_rp", qp->transform()), "redpacket", 2);
    qp->SetActive(false);
    GameObject* select = Child("selectBg", node);
    Picture(select, "select", 4);
    select->SetActive(false);
    Child("effectTrans", node);

    GameObject* fall = Child("FallEffect", node);
    fall->SetActive(false);

    root->SetLayer(BoardLayers::kBall);
    auto* collider = root->AddComponent<CircleCollider2D>();
    collider->SetRadius(ShotBoard::kBallRadius);
    collider->SetEnabled(false);
    auto* trail = root->AddComponent<TrailRenderer>();
    TrailDef trailDef;
    trailDef.time = 0.25f;
    trailDef.style.startWidth = 0.5f;
    trailDef.style.endWidth = 0.0f;
    trailDef.style.colour = Gradient::TwoColour({1, 1, 1, 0.5f}, {1, 1, 1, 0});
    trail->SetDef(trailDef);
    trail->emitting = false;
    root->AddComponent<Chess>();
    return root;
}

// A pool of the effect `name` under the pool registry's object, its template hidden inside it.
void AddEffectPool(std::string_view name, Transform* registry) {
    GameObject* pool = GameObject::Create(std::string(name), registry->gameObject());
    // Inactive while the template is built, so that the template itself never plays.
    pool->SetActive(false);
    if (GameObject* effect = Templates::Instantiate(name, pool->transform())) {
        effect->SetActive(false);
        pool->AddComponent<BhvEasyPool>()->Init(effect, 0);
    }
    pool->SetActive(true);
}

RectTransform* Marker(const char* name, Transform* parent, float x, float y) {
    auto* rt = EnsureRectTransform(GameObject::Create(name, parent->gameObject()));
    rt->SetPivot({0.5f, 0.5f});
    rt->Set({0.0f, 0.0f}, {0.0f, 0.0f}, {x, y}, {10.0f, 10.0f});
    return rt;
}

// The aim line: the guide's line, its dot template (a small ball picture of the launcher's colour) and the
// marker at the landing cell, whose first child is what shows.
void BuildAimLine() {
    GameObject* aim = Child("DrawLine", nullptr);
    aim->SetActive(false);
    auto* line = aim->AddComponent<LineRenderer>();
    line->style.startWidth = 0.08f;
    line->style.endWidth = 0.08f;
    line->style.colour = Gradient::TwoColour({1, 1, 1, 0.55f}, {1, 1, 1, 0.2f});
    line->sortingOrder = 5;
    GameObject* dot = Child("LinePoint", aim->transform());
    dot->SetActive(false);
    dot->AddComponent<LinePoint>();
    GameObject* dotPic = Child("pic", dot->transform());
    dotPic->transform()->SetLocalScale({0.3f, 0.3f, 1.0f});
    // Index 0 the grey ball, then the five colours by kind (the ball pictures count from red at 0).
    BhvSpriteIndex* dotColour = SpriteChoice(dotPic, Picture(dotPic, "ball_12", 6), "ball_", 0, 5);
    dotColour->sprites.insert(dotColour->sprites.begin(), BoardSprite("ball_12"));
    GameObject* marker = Child("lineEndPoint", nullptr);
    GameObject* markerPic = Child("marker", marker->transform());
    Picture(markerPic, "select", 6);
    markerPic->SetActive(false);
    auto* drawLine = aim->AddComponent<DrawLine>();
    drawLine->pointer = dot;
    drawLine->lineEndPoint = marker->transform();
    aim->SetActive(true);
}

// World layout: the camera shows 23 units from top to bottom; the board (11 cells of 0.88) is centred,
// its top border at the level screen's top-border marker.
constexpr float kCameraSize = 11.5f;
constexpr float kBoardTop = 8.4f;
constexpr float kPotPitch = 1.38f;

void BuildGame(Scene&) {
    BoardLayers::Install();
    GameObject* cameraObject = Child("Main Camera", nullptr, {0, 0, -10});
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<CameraComponent>();
    camera->orthographicSize = kCameraSize;
    cameraObject->AddComponent<CameraAutoFit>();
    camera->backgroundColour = {0.10f, 0.12f, 0.26f, 1.0f};

    // Interface: the roots of tips and effects, and the level screen's markers (canvas pixels of the
    // 1080 x 2400 reference screen, origin bottom left).
    GameObject* canvasObject = GameObject::Create("UI Canvas", nullptr);
    auto* canvas = canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 2400.0f};
    scaler->matchWidthOrHeight = 0.5f;
    Transform* ui = canvasObject->transform();
    RectTransform* zeroRoot = Marker("ZeroRoot", ui, 540, 1200);
    RectTransform* ballTipRoot = Marker("ZeroRoot_ballStr", ui, 540, 1200);
    RectTransform* uiEffects = Marker("UIEffectRoot", ui, 540, 1200);

    // The window host with the level screen when the screens are registered; else the plain stand-in.
    GameObject* host = nullptr;
    if (Templates::Has("UIRoot")) {
        host = Templates::Instantiate("UIRoot", canvasObject->transform());
        // Toasts are drawn over the windows: a window's own message ("no ad now") would hide under it.
        zeroRoot->transform()->SetAsLastSibling();
    } else {
        GameObject* screenObject = GameObject::Create("UIGameMain", canvasObject);
        screenObject->SetActive(false);
        EnsureRectTransform(screenObject)->StretchToParent();
        auto* screen = screenObject->AddComponent<LevelScreenStandIn>();
        Transform* s = screenObject->transform();
        screen->topBorderTrans =
            Marker("topBorderTrans", s, 540, 2400 * (0.5f + kBoardTop / (2 * kCameraSize)))->transform();
        screen->viewTopTrans =
            Marker("viewTopTrans", s, 540, 2400 * (0.5f + (kBoardTop - 0.2f) / (2 * kCameraSize)))
                ->transform();
        screen->launcherTrans = Marker("launcherTrans", s, 540, 330)->transform();
        screen->nextBallTrans = Marker("nextBallTrans", s, 380, 250)->transform();
        screen->exchangeBtnTrans = Marker("exchangeBtn", s, 380, 250)->transform();
        screen->exchangePosTrans1 = Marker("exchangePosTrans1", s, 460, 380)->transform();
        screen->exchangePosTrans2 = Marker("exchangePosTrans2", s, 460, 200)->transform();
        screen->cancelTrans = Marker("cancelTrans", s, 540, 430)->transform();
        screen->removeTrans = Marker("removeTrans", s, 900, 250)->transform();
        screen->cupsUITrans = Marker("cupsUITrans", s, 540, 560)->transform();
        // During a try-play the way back to the editor.
        RectTransform* back = Marker("EditorBtn", s, 110, 2300);
        back->SetSizeDelta({180, 110});
        back->gameObject()->AddComponent<Image>()->color = {0.25f, 0.45f, 0.85f, 1};
        back->gameObject()->AddComponent<Button>()->onClick.AddListener(LevelScreenStandIn::ClickEditorBtn);
        back->gameObject()->SetActive(UIlevel::TryPlayFlag);
        screenObject->SetActive(true);
    }

    // The board: Meshes holds the corner, the nodes and the balls, so they scroll together.
    GameObject* effects = Child("GameMainEffectRoot", nullptr);
    GameObject* boardObject = Child("BoardManager", nullptr);
    boardObject->SetActive(false);
    auto* board = boardObject->AddComponent<BoardManager>();
    Transform* meshes = Child("Meshes", boardObject->transform())->transform();
    board->Meshes = meshes;
    board->startPos =
        Child("startPos", meshes, {-BoardGrid::kColumns * BoardGrid::kHalfPitch, kBoardTop, 0})->transform();
    board->posGrid = Child("posGrid", meshes)->transform();
    board->chessGrid = Child("chessGrid", meshes)->transform();
    GameObject* nodeTemplate = Child("ballPos", boardObject->transform());
    nodeTemplate->AddComponent<CircleCollider2D>()->SetRadius(BoardGrid::kHalfPitch);
    nodeTemplate->SetActive(false);
    board->ballPosObj = nodeTemplate;
    // The top border scrolls with the board: its lower face 0.4 below startPos, so that the aim's end
    // 0.05 under it falls in row 1. The prop border's lower face is its own position (the end of a turn
    // puts it just above the topmost visible row).
    GameObject* top = Child("TopBorder", meshes, {0, kBoardTop + 0.5f, 0});
    top->SetLayer(BoardLayers::kTopBorder);
    auto* topBox = top->AddComponent<BoxCollider2D>();
    topBox->SetSize({12.0f, 1.0f});
    topBox->SetOffset({0.0f, -0.4f});
    board->TopBorder = top->transform();
    GameObject* propTop = Child("PropTopBorder", boardObject->transform(), {0, kBoardTop, 0});
    propTop->SetLayer(BoardLayers::kPropTopBorder);
    auto* propBox = propTop->AddComponent<BoxCollider2D>();
    propBox->SetSize({12.0f, 1.0f});
    propBox->SetOffset({0.0f, 0.5f});
    board->PropTopBorder = propTop->transform();
    GameObject* launcher = Child("paokouPos", boardObject->transform(), {0, -7, 0});
    board->paokouPos = launcher->transform();
    GameObject* exchange = Child("exchangeBg", boardObject->transform(), {-1.5f, -7.8f, 0});
    Picture(exchange, "exchange_bg", 0);
    board->exchangeBg = exchange->transform();
    GameObject* spin = Child("exchangePic", exchange->transform());
    board->exchangePic = Picture(spin, "exchange", 1);
    GameObject* cups = Child("Cups", boardObject->transform(), {0, -5.5f, 0});
    board->Cups = cups->transform();
    // Seven pots with thin dividers between them: every falling ball ends in one.
    for (int i = 0; i < 7; ++i) {
        const float x = (static_cast<float>(i) - 3.0f) * kPotPitch;
        GameObject* pot = Child(("Pot" + std::to_string(i)).c_str(), cups->transform(), {x, 0, 0});
        Picture(pot, "pot", 0);
        auto* bottom = pot->AddComponent<BoxCollider2D>();
        bottom->SetSize({kPotPitch, 0.3f});
        bottom->SetOffset({0, -0.4f});
        auto* scoring = pot->AddComponent<Pot>();
        GameObject* label = Child("label", pot->transform(), {0, -0.1f, 0});
        auto* text = label->AddComponent<TextMesh>();
        TextSettings labelText = text->Settings();
        labelText.alignment = TextAnchor::MiddleCenter;
        text->SetSettings(labelText);
        text->SetBoxSize({kPotPitch, 0.5f});
        scoring->label = text;
        board->Pots[static_cast<std::size_t>(i)] = pot->transform();
        if (i > 0) {
            GameObject* divider = Child("divider", cups->transform(), {x - kPotPitch / 2, 0.1f, 0});
            divider->AddComponent<BoxCollider2D>()->SetSize({0.08f, 1.2f});
        }
    }
    // The side walls and the floor, fitted to the screen.
    GameObject* walls = Child("UIWall", boardObject->transform());
    walls->SetLayer(BoardLayers::kBorder);
    for (int i = 0; i < 3; ++i)
        walls->AddComponent<BoxCollider2D>()->SetSize(i < 2 ? Vec2{1.5f, 40.0f} : Vec2{12, 1});
    GameObject* floor = Child("srBottom", cups->transform(), {0, -0.7f, 0});
    walls->AddComponent<UIWall>()->srBottom = Picture(floor, "floor", 0);
    board->FallNode = Child("FallNode", nullptr)->transform();
    GameObject* effect = Child("BallPosEffect", launcher->transform());
    auto* effectSwitch = effect->AddComponent<UISwitchChild>();
    effectSwitch->parent = effect->transform();
    board->BallPosEffect = effectSwitch;
    boardObject->SetActive(true);
    BuildAimLine();

    // The manager last: its creation reads the roots, and its first frame places the anchors and starts
    // the level.
    GameObject* poolsObject = Child("EasyPoolMgr", nullptr);
    // The tip pools, when the screens are registered: the registry takes its children when it wakes.
    for (const char* pool : {"UIMsgTip", "UIBallStrTip", "UIBallTip"})
        if (Templates::Has(pool)) Templates::Instantiate(pool, poolsObject->transform());
    // The effects the balls and the board show by name; the effect manager makes its own pools of the
    // "sfx" effects on first use.
    for (std::string_view name : EffectTemplates::kPoolEffects) AddEffectPool(name, poolsObject->transform());
    poolsObject->AddComponent<EasyPoolMgr>();
    Child("EffectManager", nullptr)->AddComponent<EffectManager>();
    GameObject* managerObject = Child("GameManager", nullptr);
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<GameManager>();
    GameObject* poolObject = Child("chessPool", managerObject->transform());
    poolObject->SetActive(false);
    auto* pool = poolObject->AddComponent<BhvEasyPool>();
    pool->cloneObject = BuildBall(poolObject->transform());
    pool->initCacheSize = 0;
    poolObject->SetActive(true);
    manager->chessPool = pool;
    manager->ZeroRoot = zeroRoot->transform();
    manager->ZeroRoot_ballStr = ballTipRoot->transform();
    manager->UIEffectRoot = uiEffects->transform();
    manager->GameMainEffectRoot = effects->transform();
    manager->canvasGame = canvas;
    manager->mainCamera = camera;
    manager->Main_Camera = camera;
    managerObject->SetActive(true);
    // The outer frame of the game screen is made after the manager, so that its start (a second level
    // start) follows the manager's, and drawn under the host's windows.
    if (host && Templates::Has("UIGameMainFrame")) {
        GameObject* frame = Templates::Instantiate("UIGameMainFrame", canvasObject->transform());
        if (frame) frame->transform()->SetSiblingIndex(host->transform()->GetSiblingIndex());
    }
}

}  // namespace

void RegisterGameScene() {
    EffectTemplates::Register();
    Templates::Register("Chess", BuildBall);
    SceneManager::RegisterScene("Game", BuildGame);
}

}  // namespace zeph
