#pragma once
// MsgTip: a toast. It rises after 0.5 s, fades from 1.5 s and returns to its pool "UIMsgTip" at 1.9 s.
// A new message on the same object first stops the tweens of the last one, so a toast taken from the
// pool while the last fade still runs shows at full alpha.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

#include <string>

namespace zeph {

class MsgTip : public engine::ComponentT<MsgTip> {
  public:
    engine::Handle<engine::Text> txtInfo;
    engine::Handle<engine::Image> background;  // fits its width to the text
    float padding = 60;                        // background width beyond the text's

    // A pooled copy still points at its source's label and background (copies keep pointers as they
    // are): it takes its own.
    void Awake() override;
    void Msg(const std::string& text);
};

}  // namespace zeph
