/*
 * Plays an endless sequence that shows the label's text with one, two, three and then no dots.
 */
#include "QelUI/UILoadingDot.h"

#include "engine/core/Log.h"
#include "engine/tweenfx/TweenFx.h"

namespace zeph {

void UILoadingDot::Start() {
    text = gameObject()->GetComponent<engine::Text>();
    engine::Text* label = text.Get();
    if (!label) {
        engine::log::Warn("UILoadingDot on '{}': no text", gameObject()->Name());
        return;
    }
    // Each step is built from the text found now, so a text set on the label later is overwritten
    // by the next step.
    baseText = label->text;
    engine::Sequence seq = engine::Sequence::Create();
    engine::Handle<engine::Text> target(label);
    // A step is a 0.01 s text tween plus a 0.25 s pause, so one round of four lasts 1.04 s.
    for (const char* dots : {".", "..", "...", ""}) {
        const std::string shown = baseText + dots;
        seq.Append(engine::Tween::Text(label->text, shown, 0.01f, [target](std::string_view s) {
            if (target) target->text = std::string(s);
        }));
        seq.AppendInterval(0.25f);
    }
    seq.SetLoops(engine::kInfiniteLoops).SetLink(label->Watch());
    loop_ = seq;
}

void UILoadingDot::OnDestroy() {
    // The sequence is linked to the label, which can outlive this component, so it is ended here
    // as well.
    loop_.Kill();
}

}  // namespace zeph
