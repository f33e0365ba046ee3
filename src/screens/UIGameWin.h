#pragma once
// UIGameWin: the level-won window. It raises the count of levels won, reveals the stars, shows the score
// and offers a rewarded video that pays red-bag coins from the server's reply; its buttons lead to the
// next level or to the map, and its close flies the won coins. UIGameWinAmn is the win layout's small
// animation hook.

#include "QelUI/UIPopAnimate.h"
#include "QelUI/UISwitchChild.h"
#include "audio_fx/AnimCallElement.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/task/Task.h"
#include "engine/ui/graphics/Text.h"

#include <optional>
#include <string>

namespace zeph {

class UIGameWin : public engine::ComponentT<UIGameWin> {
  public:
    engine::Handle<UIPopAnimate> pop;
    engine::Handle<engine::Text> LvText;
    engine::Handle<engine::Text> ScoreText;
    engine::Handle<engine::Transform> starRoot;
    engine::Handle<engine::Transform> starpsRoot;
    engine::Handle<AnimCallElement> _animCall;
    engine::Handle<engine::ParticleSystem> _confettiBlastRainbow;
    engine::Handle<UISwitchChild> uISwitchChild;
    engine::Handle<engine::Text> coinNumText;
    std::string spRB = "redbag";  // the flying coin's picture
    int coinsWon = 0;
    bool firstOpen = true;
    bool videoInFlight = false;

    static void RegisterMethods(engine::MethodTable<UIGameWin>& t) {
        t.Add("OnBtnClick", &UIGameWin::OnBtnClick).Add("PlayOpenAnimCall", &UIGameWin::PlayOpenAnimCall);
    }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void OnBtnClick(const engine::MessageArg& arg);
    void RefreshScore();
    void WatchRewardAd();
    void Close();
    void OnOpenAnimEnd();

    // The whole number of a reply's coins; nothing for a text that is not one.
    static std::optional<int> ParseCoins(const std::string& text);

  private:
    // The opening animation's end event, at the end of the pop-in.
    void PlayOpenAnimCall();
    engine::Task<> RewardVideo();
};

class UIGameWinAmn : public engine::ComponentT<UIGameWinAmn> {
  public:
    engine::Handle<engine::GameObject> amnWx;
    engine::Handle<engine::GameObject> amnRB;

    void Open();
    void AmnItem();
    void TweenItem();
    void Close() { gameObject()->SetActive(false); }
};

}  // namespace zeph
