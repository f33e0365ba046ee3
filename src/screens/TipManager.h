#pragma once
// TipManager: the pooled tips of scene "Game": a toast message (pool "UIMsgTip", under the message
// root), a score over a ball (pool "UIBallTip") and a short text over a ball (pool "UIBallStrTip"), both
// under the ball-tip root. Every call shows its own tip at once: no queue, no merging. The game manager
// hands over the two roots when scene "Game" is created; outside that scene a call is logged and skipped.

#include "QelUtils/Singleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <string>
#include <string_view>

namespace zeph {

class TipManager : public Singleton<TipManager> {
  public:
    static constexpr std::string_view kMsgPool = "UIMsgTip";
    static constexpr std::string_view kBallStrPool = "UIBallStrTip";
    static constexpr std::string_view kBallPool = "UIBallTip";

    void SetRoots(engine::Transform* msgRoot, engine::Transform* ballTipRoot);

    void ShowMessage(const std::string& text);
    void ShowBallScore(const std::string& text, engine::Vec3 worldPosition);
    void ShowBallText(const std::string& text, engine::Vec3 worldPosition);

  private:
    engine::GameObject* Take(std::string_view pool, const engine::Handle<engine::Transform>& root);

    engine::Handle<engine::Transform> msgRoot_;
    engine::Handle<engine::Transform> ballTipRoot_;
};

}  // namespace zeph
