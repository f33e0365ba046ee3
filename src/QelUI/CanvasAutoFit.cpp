/*
 * Chooses once, at Start, which screen dimension drives the canvas scaler. A ratio above 0.5625
 * (9/16) sets the match to 1, which follows the height, and any other ratio sets 0, which follows
 * the width.
 */
#include "QelUI/CanvasAutoFit.h"

#include "QelUI/UICanvasFit.h"

#include "QelUI/FSMClearSignals.h"
#include "QelUI/GrayMaterial.h"
#include "QelUI/ScrollSync.h"
#include "QelUI/UIButtonSlider.h"
#include "QelUI/UIImageGray.h"
#include "QelUI/UIImageGraySingle.h"
#include "QelUI/UILoadingDot.h"
#include "audio_fx/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>
#include <map>
#include <unordered_set>

namespace zeph {

void CanvasAutoFit::Start() {
    if (auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>()) {
        // The comparison is strict, so exactly 0.5625 still matches the width.
        scaler->matchWidthOrHeight = UICanvasFit::GetScreenRatioVertical() > 0.5625f ? 1.0f : 0.0f;
    }
}

}  // namespace zeph
