#pragma once
// Components of earlier withdrawal screens, kept with their behaviour though nothing opens them:
// UIFWithdrawCashRoot (the practice withdrawal with its rule texts), UIWithdrawCashRootOld (a plain
// frame) and UIWithdrawCashRoot (two amount lists nothing reads).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Text.h"

#include <vector>

namespace zeph {

class UIFWithdrawCashRoot : public engine::ComponentT<UIFWithdrawCashRoot> {
  public:
    engine::Handle<engine::GameObject> goBalanceRoot;
    engine::Handle<engine::GameObject> goContent;
    engine::Handle<engine::GameObject> trsExtraWithdrawRoot;
    engine::Handle<engine::GameObject> goRuleSpecial;
    engine::Handle<engine::GameObject> goRuleOne;
    engine::Handle<engine::GameObject> goRuleRoot;
    engine::Handle<engine::GameObject> goRuleTwo;
    engine::Handle<engine::GameObject> goRuleThree;
    engine::Handle<engine::Text> txtDesc;

    void Start() override;
    void Open(bool show);
    // Shows the balance part again.
    void RefreshBalance();
};

class UIWithdrawCashRootOld : public engine::ComponentT<UIWithdrawCashRootOld> {
  public:
    engine::Handle<engine::GameObject> goContent;
    engine::Handle<engine::GameObject> goBalanceRoot;

    void Start() override;
    void Open(bool show);
};

class UIWithdrawCashRoot : public engine::ComponentT<UIWithdrawCashRoot> {
  public:
    std::vector<int> firstAmounts{1, 26, 30, 35};
    std::vector<int> secondAmounts{1, 5, 20, 100};
};

}  // namespace zeph
