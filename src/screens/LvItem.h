#pragma once
// LvItem: one level button of the map. It shows the level number, the best stars and a frame by state
// (0 current, with a pulse around it; 1 passed; 2 locked, without stars); a press starts any level
// reached, and a locked one only says so. Map pages are recycled: an item that leaves the view stops
// its pulse, so each item runs at most one.

#include "QelUI/UIFrameIndex.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace zeph {

class LvItem : public engine::ComponentT<LvItem> {
  public:
    engine::Handle<UIFrameIndex> fiItemState;
    engine::Handle<engine::GameObject> starRoot;  // three children, each a UIFrameIndex: 1 lit, 0 dark
    engine::Handle<engine::Image> nowLevel;
    engine::Sequence pulse;
    engine::Handle<engine::Text> txtLv;
    int savedLv = 0;
    int level = 0;

    LvItem() = default;
    // A copy (a page cloned from its template) has no pulse of its own.
    LvItem(const LvItem& other);

    [[nodiscard]] int lv() const { return level; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Refresh(int lvIndex);
    void RefreshStars();
    void RefreshState();
    void OnBtnLv();

  private:
    // A clone keeps its template's handles; aims them at its own parts and wires its button once.
    void OwnParts();
    void StopPulse();
    bool wired_ = false;
};

}  // namespace zeph
