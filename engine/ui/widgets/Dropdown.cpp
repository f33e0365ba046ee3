/*
 * Keeps a chosen option index, mirrors it in the caption, and builds the list of options anew each
 * time it opens. Show creates two layers under the root canvas: a full-size blocker that closes
 * the list when clicked, and above it the list with a button per option. Clicking an option sets
 * the value and then calls Hide, which removes both layers through list_ and blocker_.
 */
#include "engine/ui/widgets/Dropdown.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>

namespace zeph::engine {

namespace {

// The blocker uses one less, so it lies under the list but over canvases with lower orders.
constexpr int kListSortingOrder = 30000;

GameObject* MakeLayer(const char* name, Transform* parent, int sortingOrder) {
    GameObject* go = GameObject::Create(name, parent);
    EnsureRectTransform(go);
    auto* canvas = go->AddComponent<Canvas>();
    // Gives the layer its own place in the drawing order, whatever its position in the hierarchy.
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    return go;
}

}  // namespace

void Dropdown::Set(int v, bool sendCallback) {
    // With no options this is 0, which keeps the clamp range valid. With 3 options, a request for
    // 7 selects 2.
    const int last = std::max(0, static_cast<int>(options.size()) - 1);
    const int next = std::clamp(v, 0, last);
    if (next == value_) {
        // The index is the same but the option's text or image may have been edited, so the
        // caption is still refreshed. No callback runs.
        RefreshShownValue();
        return;
    }
    // Value and caption are updated before the callback, so listeners see the new state.
    value_ = next;
    RefreshShownValue();
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, nullptr, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // False when the list is empty, since value_ is then 0 with nothing to point at; the caption
    // is cleared in that case.
    const bool has = value_ >= 0 && value_ < static_cast<int>(options.size());
    if (Text* t = captionText.Get()) {
        t->text = has ? options[static_cast<std::size_t>(value_)].text : std::string();
        t->language = has ? options[static_cast<std::size_t>(value_)].language : std::string();
    }
    if (Image* img = captionImage.Get()) {
        img->sprite = has ? options[static_cast<std::size_t>(value_)].image : nullptr;
        // An image with no sprite is switched off.
        img->SetEnabled(img->sprite != nullptr);
    }
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The open list hangs under the root canvas, not under this object, so it would stay on screen
    // if it were not closed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) return;
    auto* own = GetComponent<RectTransform>();
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (own == nullptr || canvas == nullptr) {
        log::Warn("Dropdown '{}': not under a canvas; the list cannot open", gameObject()->Name());
        return;
    }
    Canvas* root = canvas->rootCanvas();
    Transform* rootTransform = root->transform();

    GameObject* blocker = MakeLayer("Blocker", rootTransform, kListSortingOrder - 1);
    blocker->GetComponent<RectTransform>()->StretchToParent();
    auto* shade = blocker->AddComponent<Image>();
    shade->color = UiColor::Clear();
    // The blocker is not a child of the dropdown and can outlive it, so the listener checks the
    // watch before it uses `this`.
    blocker->AddComponent<Button>()->onClick.AddListener([this, watch = Watch()] {
        if (watch.Alive()) Hide();
    });

    // The list opens below the dropdown, as wide as it, one row per option.
    GameObject* list = MakeLayer("Dropdown List", rootTransform, kListSortingOrder);
    auto* listRect = list->GetComponent<RectTransform>();
    Vec3 corners[4];
    own->GetWorldCorners(corners);
    // The layers are children of the root, so the dropdown's corners are converted from world
    // space into the root's.
    const Vec3 bottomLeft = rootTransform->InverseTransformPoint(corners[0]);
    const Vec3 bottomRight = rootTransform->InverseTransformPoint(corners[3]);
    const float width = bottomRight.x - bottomLeft.x;
    const float height = itemHeight * static_cast<float>(options.size());
    // The position is the list's centre. With the bottom-left corner at (-80, 10), a width of 160
    // and a height of 60, it is (0, -20), which puts the top edge at 10.
    listRect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {bottomLeft.x + width * 0.5f, bottomLeft.y - height * 0.5f},
                  {width, height});
    list->AddComponent<Image>()->color = listColor;

    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i), list);
        auto* itemRect = EnsureRectTransform(item);
        const float top = itemHeight * static_cast<float>(i);
        // Anchored along the list's top edge, so a width of 0 means the full width. With rows 20
        // high, row 2 has its centre at -40 - 10 = -50.
        itemRect->Set({0, 1}, {1, 1}, {0, -top - itemHeight * 0.5f}, {0, itemHeight});
        auto* background = item->AddComponent<Image>();
        background->color = listColor;
        const int index = static_cast<int>(i);
        item->AddComponent<Button>()->onClick.AddListener([this, index, watch = Watch()] {
            if (!watch.Alive()) return;
            SetValue(index);
            Hide();
        });
        GameObject* label = GameObject::Create("Item Label", item);
        EnsureRectTransform(label)->StretchToParent();
        auto* text = label->AddComponent<Text>();
        text->text = options[i].text;
        text->language = options[i].language;
        text->fontSize = itemFontSize;
        text->color = itemTextColor;
        text->supportRichText = itemSupportRichText;
        text->alignment = Text::Anchor::MiddleCenter;
        // Lets the pointer through to the row's background, so the label does not take the click
        // from the button.
        text->raycastTarget = false;
    }
    list_ = list;
    blocker_ = blocker;
}

void Dropdown::Hide() {
    // Inactive at once, so the closing press cannot reach them again this frame; gone at the frame's end.
    for (Handle<GameObject>* h : {&list_, &blocker_}) {
        // With nothing open the handles yield no object, so Hide can be called at any time.
        if (GameObject* go = h->Get()) {
            go->SetActive(false);
            Destroy(go);
        }
        h->Reset();
    }
}

}  // namespace zeph::engine
