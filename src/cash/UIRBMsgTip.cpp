/*
 * Lays out one message, sizes its backing and then plays two timelines that end in the object's
 * own destruction. Msg first settles whether the text fits on a line and then measures the result
 * for the backing, so the order of those blocks matters. The two sequences run side by side, one
 * for the rise and one for the fade, and the longer one removes the toast.
 */
#include "cash/UIRBMsgTip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/tweenfx/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace zeph {

namespace fx = engine::TweenFx;

// Counts the bytes that begin a character: "é" (C3 A9) gives 1, and a character encoded as F0 9F
// 98 80 gives 2. The bytes are not validated, so stray continuation bytes count as nothing.
std::size_t UIRBMsgTip::Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        units += byte >= 0xF0 ? 2 : 1;        // four-byte sequences lie beyond the basic plane
    }
    return units;
}

void UIRBMsgTip::Awake() {
    txtInfo = gameObject()->GetComponentInChildren<engine::Text>(true);
    fitter = txtInfo ? txtInfo->gameObject()->GetComponent<engine::ContentSizeFitter>() : nullptr;
}

void UIRBMsgTip::Msg(const std::string& text) {
    engine::GameObject* go = gameObject();
    go->SetActive(true);
    transform()->SetLocalScale(engine::Vec3::One());
    if (engine::Text* label = txtInfo.Get()) {
        label->supportRichText = false;  // server notices are shown as written
        label->text = text;
        auto* rect = engine::EnsureRectTransform(label->gameObject());
        engine::ContentSizeFitter* fit = fitter.Get();
        // An estimate that takes each unit as one font size wide: at size 36, 20 units make 720
        // and stay on one line, while 21 make 756 and are boxed.
        const bool boxed =
            static_cast<float>(Utf16Length(text)) * static_cast<float>(label->fontSize) > kMaxWidth;
        label->wrap = boxed;  // a boxed text runs on below its line rather than past the sides
        if (boxed) {
            // The fitter has to let go of the width, or it would size the text back to its
            // preferred width over the fixed one.
            if (fit) fit->horizontalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, kMaxWidth);
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, kBoxHeight);
        } else if (fit) {
            fit->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
            fit->SetLayout();
        } else {
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, label->preferredWidth());
        }
    }
    // The backing follows the text: its width plus a margin, and its lines.
    if (engine::Text* label = txtInfo.Get()) {
        // A boxed text 720 wide with a preferred height of 90 gets a backing of 760 by 110. The
        // larger of the two heights counts, since wrapped lines can run past the 43 units of the
        // box.
        const auto textRect = engine::EnsureRectTransform(label->gameObject())->rect();
        auto* own = engine::EnsureRectTransform(go);
        own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, textRect.width + kMargin);
        own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                       std::max(textRect.height, label->preferredHeight()) + kMargin / 2);
    }
    engine::EnsureRectTransform(go)->SetLocalPosition(engine::Vec3::Zero());
    auto* group = go->GetComponent<engine::CanvasGroup>();
    if (!group) group = go->AddComponent<engine::CanvasGroup>();
    group->alpha = 1;

    engine::Sequence::Create()
        .AppendInterval(0.5f)
        .Append(fx::DOLocalMoveY(transform(), 200, 0.7f))
        .AppendInterval(0.7f)
        .SetId(go)
        .SetLink(go->Watch());
    // This sequence ends at 2.0 s and the rise with its trailing pause at 1.9 s, so the destroy
    // comes when the other one has nothing left to do.
    engine::Handle<engine::GameObject> self(go);
    engine::Sequence::Create()
        .AppendInterval(1.5f)
        .Append(fx::DOFade(group, 0, 0.5f))
        .AppendCallback([self] {
            if (engine::GameObject* tip = self.Get()) engine::Destroy(tip);
        })
        .SetId(go)
        .SetLink(go->Watch());
}

}  // namespace zeph
