#pragma once
// GameManager: the game scene's keeper of the game status. It opens the win and fail windows a second
// after the level ends, switches between the level, the home screen and the editor, runs the save ticks
// of the progress records every frame, and offers the board shared services: pooled one-shot effects,
// the level-string codes and screen-position conversions.

#include "board/BallCode.h"
#include "board/BallColor.h"
#include "board/GameStatus.h"
#include "board/PropType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace zeph::engine {
class Canvas;
class CameraComponent;
}  // namespace zeph::engine

namespace zeph {

class BhvEasyPool;
class GameStarBgCreate;
class UIStarBgCreate;

class GameManager : public engine::ComponentT<GameManager> {
  public:
    static void RegisterMethods(engine::MethodTable<GameManager>& t);

    // The component of the running scene, or null.
    [[nodiscard]] static GameManager* Instance();

    engine::Handle<BhvEasyPool> chessPool;
    engine::Handle<engine::CameraComponent> Main_Camera;
    engine::Handle<engine::Transform> ZeroRoot;
    engine::Handle<engine::Transform> ZeroRoot_ballStr;
    engine::Handle<engine::Transform> UIEffectRoot;
    engine::Handle<engine::Transform> GameMainEffectRoot;
    engine::Handle<engine::Canvas> canvasGame;
    engine::Handle<engine::CameraComponent> mainCamera;
    engine::Handle<GameStarBgCreate> m_GameStarBgCreate;

    static constexpr float BGM_volume = 0.8f;

    // The status of the running scene's manager (other without one).
    [[nodiscard]] static GameStatus GetGameStatus();
    // `win` saves at once and `gameover` too opens its window a second later; from `other` only `start`
    // is taken; the same value again does nothing.
    void SetGameStatus(GameStatus value);
    [[nodiscard]] LanguageType CurrLanguage() const { return language_; }
    void CurrLanguage(LanguageType value);

    [[nodiscard]] static bool CanOperate() { return GetGameStatus() == GameStatus::idle; }
    [[nodiscard]] static bool InGameUI() { return GetGameStatus() != GameStatus::other; }

    void StartGame();
    void GameMap();
    void ShowEditor();
    void ShowUIGameWin();
    void ShowUIGameFail();

    // One-shot pooled effects by pool name; back to their pool when they are done.
    engine::GameObject* ShowEffect(const std::string& name, engine::Vec3 position,
                                   engine::Transform* parent = nullptr, bool local = false);
    engine::GameObject* ShowParticleEffect(const std::string& name, engine::Vec3 position,
                                           engine::Transform* parent = nullptr, bool local = false,
                                           std::string_view material = {});
    static void KillParentTransChildPut(engine::Transform* parent);

    [[nodiscard]] static BallColor StrToBallColor(std::string_view code) { return BallCode::ToColor(code); }
    [[nodiscard]] static bool StrToBallIsCloud(std::string_view code) { return BallCode::IsCloud(code); }
    [[nodiscard]] static BallColor PropTypeToBallColor(PropType prop);
    [[nodiscard]] static std::string GetBallMaterialName(BallColor color);
    [[nodiscard]] static std::string GetBallMaterialName(int color) {
        return GetBallMaterialName(static_cast<BallColor>(color));
    }
    // Whether the pointer is over an interface element.
    [[nodiscard]] static bool IsClickUI();
    [[nodiscard]] static engine::Vec3 ConverScreenPos(engine::Transform* transform, engine::Vec3 point);
    [[nodiscard]] static engine::Vec3 ConvertUIPos(engine::Transform* transform);
    void CreateGameBgStar();
    void CreateUIBgStar() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    LanguageType language_ = LanguageType::Chinese;
    GameStatus status_ = GameStatus::other;
};

}  // namespace zeph
