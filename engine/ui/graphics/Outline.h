#pragma once
// Effects for the UI Text on the same object. A Shadow draws the text again behind it, moved by
// effectDistance (canvas units, y up), in effectColor; an Outline rings every glyph in effectColor, as
// thick as the larger part of effectDistance (rounded; 0 draws no ring). Either one's alpha is multiplied
// by the text's own, so fading the text fades its effects too; fading the effect alone tweens effectColor.
// With several enabled effects of one kind on an object, the last one added is drawn.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiColor.h"

namespace zeph::engine {

struct TextSettings;

class Shadow : public ComponentT<Shadow> {
  public:
    UiColor effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vec2 effectDistance{1.0f, -1.0f};

    // Writes this effect into the settings its text is laid out with.
    virtual void ApplyTo(TextSettings& settings) const;
};

class Outline : public ComponentT<Outline, Shadow> {
  public:
    void ApplyTo(TextSettings& settings) const override;
};

}  // namespace zeph::engine
