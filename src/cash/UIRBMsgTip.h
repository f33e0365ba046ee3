#pragma once
// UIRBMsgTip: one toast of the cash layer. Plain text (tags are drawn as written), one line up to 720
// units wide; it rises 200 units after 0.5 s, fades from 1.5 s and is destroyed at 2 s.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zeph {

class UIRBMsgTip : public engine::ComponentT<UIRBMsgTip> {
  public:
    static constexpr float kMaxWidth = 720;
    static constexpr float kBoxHeight = 43;
    static constexpr float kMargin = 40;  // of the backing around the text

    engine::Handle<engine::Text> txtInfo;
    engine::Handle<engine::ContentSizeFitter> fitter;  // on txtInfo's object

    // A copy's handles still name the template's text: each toast finds its own.
    void Awake() override;
    void Msg(const std::string& text);

    // The text's length in UTF-16 units: a character beyond the basic plane counts 2.
    [[nodiscard]] static std::size_t Utf16Length(std::string_view text);
};

}  // namespace zeph
