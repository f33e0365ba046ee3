/*
 * Keeps a running count of syntheses: each one refills a one-second window that Update drains, and
 * the first frame to begin with the window spent sets the count back to zero.
 */
#include "board/ComboCtrl.h"

#include "board/IComboBanner.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace zeph {

void ComboCtrl::Awake() {
    I = this;
}

void ComboCtrl::OnDestroy() {
    if (I == this) I = nullptr;
}

void ComboCtrl::Update() {
    if (checkTime > 0) {
        checkTime -= engine::Time::DeltaTime();
        return;
    }
    if (comboCounter > 0) comboCounter = 0;
}

void ComboCtrl::Synthesis() {
    ++comboCounter;
    checkTime = 1.0f;
    if (comboCounter > 1)
        if (engine::GameObject* banner = uiCombo.Get())
            if (IComboBanner* combo = banner->GetComponent<IComboBanner>()) combo->Combo();
}

}  // namespace zeph
