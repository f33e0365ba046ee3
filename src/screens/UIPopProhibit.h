#pragma once
// UIPopProhibit: the blocking window of a blocked product (server code "4100"). Its one button pops it
// out and quits the application at once; while it shows, the session stays paused.

#include "QelUI/UIPopAnimate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zeph {

class UIPopProhibit : public engine::ComponentT<UIPopProhibit> {
  public:
    engine::Handle<UIPopAnimate> pop;

    void Init();
    // Bound to the window's button.
    void Close();
};

}  // namespace zeph
