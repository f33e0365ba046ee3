#pragma once
// UIRestartAPP: asks the player to restart when the server's ad strategy names other ad keys than the
// ones the app started with; "btnGain" pops the window out and relaunches the app 1000 ms later.

#include "QelUI/UIPopAnimate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/MethodTable.h"
#include "engine/task/Task.h"

namespace zeph {

class UIRestartAPP : public engine::ComponentT<UIRestartAPP> {
  public:
    static constexpr int kRestartDelayMs = 1000;

    engine::Handle<UIPopAnimate> pop;

    static void RegisterMethods(engine::MethodTable<UIRestartAPP>& t) {
        t.Add("OnBtnClick", &UIRestartAPP::OnBtnClick);
    }

    void Start() override;
    // Drawn over its siblings, then pops in.
    void Init();
    void OnBtnClick(const engine::MessageArg& arg);
    void Close();
    engine::Task<> RestartAndroidProcess();
};

}  // namespace zeph
