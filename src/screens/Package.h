#pragma once
// Package: one page of the level map, a run of level buttons under trsLvRoot. Page 0 numbers its
// buttons from level 0; page p >= 1 from 7 + 6 (p - 1), so the last page of 1009 levels ends at 1008.
// Buttons past the last level (a page template longer than what is left) are hidden.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zeph {

class Package : public engine::ComponentT<Package> {
  public:
    engine::Handle<engine::Transform> trsLvRoot;
    int pageIndex = 0;

    void Awake() override;
    void Refresh(int page);
    void RefreshSelf();
};

}  // namespace zeph
