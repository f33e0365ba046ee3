#pragma once
// SessionPopupHost: sits on a scene's window host and lets the online session reach its pop-ups there
// (the loading overlay, the prohibit window, the restart prompt) and its toasts: the red-bag toast host
// where the scene has one, else the tips' toast under `toastRoot`. It
// installs the session's window openers when it wakes and clears them when it goes, so a session call
// between scenes only logs a line. The host's template list must carry the pop-ups.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace zeph {

class SessionPopupHost : public engine::ComponentT<SessionPopupHost> {
  public:
    // The parent of the toasts; the scene's pool registry must hold the toast pool.
    engine::Handle<engine::Transform> toastRoot;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace zeph
