#pragma once
// A button that shows its chosen option (captionText) and, when clicked, opens a list of every option
// over the rest of the UI (its own canvas, sortingOrder 30000, with a screen-wide blocker below it that
// closes the list). Choosing an option sets value and tells onValueChanged; value stays within the
// options (0 with none).

#include "engine/core/Handle.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UiEvent.h"
#include "engine/ui/widgets/Selectable.h"

#include <memory>
#include <string>
#include <vector>

namespace zeph::engine {

struct Sprite;
class Text;
class Image;

class Dropdown : public ComponentT<Dropdown, Selectable>, public IPointerClickHandler {
  public:
    struct OptionData {
        std::string text;
        std::shared_ptr<const Sprite> image;
        // The language its label is drawn in (Text::language); empty: the UI's language. A list of
        // languages names each in its own script whatever the game's language is.
        std::string language;
    };

    std::vector<OptionData> options;
    Handle<Text> captionText;
    Handle<Image> captionImage;
    float itemHeight = 60.0f;  // canvas units
    int itemFontSize = 32;
    UiColor listColor = UiColor::White();
    UiColor itemTextColor = UiColor::Black();
    // Whether the list's labels read rich text tags (Text::supportRichText); off for options a server or
    // a player named, which are shown as written.
    bool itemSupportRichText = true;
    UiEvent<int> onValueChanged;

    [[nodiscard]] int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }

    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Shows the chosen option in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    [[nodiscard]] bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list's root (its items are its children, in option order); null when closed.
    [[nodiscard]] GameObject* ListObject() const { return list_.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;

  private:
    void Set(int v, bool sendCallback);

    int value_ = 0;
    Handle<GameObject> list_;
    Handle<GameObject> blocker_;
};

}  // namespace zeph::engine
