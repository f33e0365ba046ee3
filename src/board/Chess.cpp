#include "board/Chess.h"

#include "QelBehaviour/BhvSpriteIndex.h"
#include "QelUI/UISwitchChild.h"
#include "QelUtils/MyRandom.h"
#include "board/BoardManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SpriteRenderer.h"

namespace zeph {
namespace {

void Show(const engine::Handle<engine::SpriteRenderer>& r, bool on) {
    if (engine::SpriteRenderer* renderer = r.Get()) renderer->gameObject()->SetActive(on);
}
void SpriteIndex(const engine::Handle<BhvSpriteIndex>& s, int index) {
    if (BhvSpriteIndex* sprites = s.Get()) sprites->index(index);
}
void Layout(const engine::Handle<UISwitchChild>& root, int child) {
    if (UISwitchChild* r = root.Get()) r->SetIndex(child);
}
void Order(const engine::Handle<engine::SpriteRenderer>& r, int order) {
    if (engine::SpriteRenderer* renderer = r.Get()) renderer->sortingOrder = order;
}

}  // namespace

void Chess::Awake() {
    engine::Transform* root = transform();
    auto find = [root](const char* path) { return root->Find(path); };
    auto renderer = [&](const char* path) -> engine::SpriteRenderer* {
        engine::Transform* t = find(path);
        return t ? t->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    };
    auto sprites = [&](const char* path) -> BhvSpriteIndex* {
        engine::Transform* t = find(path);
        return t ? t->gameObject()->GetComponent<BhvSpriteIndex>() : nullptr;
    };
    nodeTrans = find("node");
    arrowsTrans = find("node/ballRoot/arrows/arrowsTrans");
    effectTrans = find("node/effectTrans");
    if (engine::Transform* select = find("node/selectBg")) selectBg = select->gameObject();
    icon = renderer("node/icon");
    cloudBg = renderer("node/cloudBg");
    img_qp = renderer("node/img_qp");
    img_rp = renderer("node/img_qp/img_rp");
    doublePic = renderer("node/ballRoot/double/doublePic");
    addballPic = renderer("node/ballRoot/figure/addballPic");
    arrowsPic = renderer("node/ballRoot/arrows/arrowsTrans/arrowsPic");
    Circle2D = gameObject()->GetComponent<engine::CircleCollider2D>();
    IconSpriteIndex = sprites("node/icon");
    if (engine::Transform* layouts = find("node/ballRoot"))
        ballRoot = layouts->gameObject()->GetComponent<UISwitchChild>();
    doubleColor = sprites("node/ballRoot/double/doublePic");
    addBallText = sprites("node/ballRoot/figure/addballPic");
}

int Chess::IconIndexOfKind(BallColor kind) {
    const int v = ball_kind::Value(kind);
    if (v >= 1 && v <= 14) return v - 1;
    if (ball_kind::IsProp(kind)) return v - 11;  // bombprop 16 -> bomb's 5
    return 0;
}

void Chess::color(BallColor kind) {
    if (kind != ballcolor_) {
        Show(icon, true);
        Show(img_qp, false);
        switch (kind) {
            case BallColor::figure:
                SpriteIndex(IconSpriteIndex, 9);
                Layout(ballRoot, 2);
                figureBallNum = MyRandom::Range(3, 9);
                SpriteIndex(addBallText, figureBallNum - 3);
                break;
            case BallColor::arrows:
                SpriteIndex(IconSpriteIndex, 11);
                arrowsDirIndex = MyRandom::Range(0, 4);
                if (engine::Transform* arrow = arrowsTrans.Get())
                    arrow->SetLocalEulerAngles(
                        {0, 0, arrowsAngles[static_cast<std::size_t>(arrowsDirIndex)]});
                Layout(ballRoot, 3);
                break;
            case BallColor::doubleball: {
                Layout(ballRoot, 1);
                const auto [first, second] = BoardManager::RandomMapBall();
                doubleColor_1 = first;
                SpriteIndex(IconSpriteIndex, IconIndexOfKind(first));
                doubleColor_2 = second;
                SpriteIndex(doubleColor, second == BallColor::red ? 0 : ball_kind::Value(second) - 1);
                break;
            }
            default:
                SpriteIndex(IconSpriteIndex, IconIndexOfKind(kind));
                Layout(ballRoot, 0);
                break;
        }
    }
    ballcolor_ = kind;
}

void Chess::IsCloud(bool value) {
    cloud_ = value;
    if (!value) return;
    if (engine::SpriteRenderer* cloud = cloudBg.Get()) {
        cloud->colour.a = 1.0f;
        cloud->gameObject()->SetActive(true);
    }
}

void Chess::InitBall() {
    Order(icon, 1);
    Order(doublePic, 2);
    Order(addballPic, 2);
    Order(arrowsPic, 2);
    cloud_ = false;
    DicKey.clear();
    DicKey_hang = DicKey_lie = 0;
    cell = kNoCell;
    if (engine::Transform* node = nodeTrans.Get()) {
        node->SetLocalPosition({0, 0, 0});
        node->SetLocalScale({1, 1, 1});
    }
    if (engine::GameObject* select = selectBg.Get()) select->SetActive(false);
    Show(cloudBg, false);
    doubleColor_1 = doubleColor_2 = BallColor::other;
    Status = ChessStatus::idle;
    arrowsArmed = false;
    ballcolor_ = BallColor::other;
    Show(icon, true);
    Show(img_qp, false);
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody2D>()) engine::Destroy(body);
}

}  // namespace zeph
