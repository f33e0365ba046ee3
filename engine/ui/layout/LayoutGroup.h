#pragma once
// Layout groups place their active children (those with a RectTransform that do not ignore layout):
// HorizontalLayoutGroup in a row, VerticalLayoutGroup in a column, GridLayoutGroup (GridLayoutGroup.h)
// in cells. Padding surrounds the children and spacing separates them; childAlignment places them when
// they take less room than the group. With control child size on an axis the group sets the children's
// sizes from their layout sizes (minimum, preferred, flexible share of the space left; force expand
// makes every child flexible); without it they keep their own sizes. Groups report their children's
// combined sizes as their own layout sizes, so groups nest and size fitters can wrap them. UI::Refresh
// runs the layout once a frame; SetLayout places the children now.

#include "engine/core/Component.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/layout/LayoutDriver.h"
#include "engine/ui/layout/LayoutElement.h"

#include <vector>

namespace zeph::engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    [[nodiscard]] int horizontal() const { return left + right; }
    [[nodiscard]] int vertical() const { return top + bottom; }
};

// The nine alignments are the text's.
using ChildAlignment = TextAnchor;

class LayoutGroup : public ComponentT<LayoutGroup>, public ILayoutElement, public LayoutDriver {
  public:
    RectOffset padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    void Awake() override;
    void OnEnable() override { JoinRefresh(this); }
    void OnDisable() override { LeaveRefresh(); }
    virtual void SetLayout() = 0;
    void CollectLayoutInputs(LayoutInputs& out) const override;

    [[nodiscard]] float minWidth() const override { return Totals(0).min; }
    [[nodiscard]] float preferredWidth() const override { return Totals(0).preferred; }
    [[nodiscard]] float flexibleWidth() const override { return Totals(0).flexible; }
    [[nodiscard]] float minHeight() const override { return Totals(1).min; }
    [[nodiscard]] float preferredHeight() const override { return Totals(1).preferred; }
    [[nodiscard]] float flexibleHeight() const override { return Totals(1).flexible; }

  protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    [[nodiscard]] virtual Sizes Totals(int axis) const = 0;
    // The settings of the kind of group.
    virtual void CollectSettings(LayoutInputs& out) const = 0;

    // The children the group places, in sibling order, into `out` (cleared first).
    void RectChildren(std::vector<RectTransform*>& out) const;
    // The same one by one, for sums that keep no list.
    template <class F>
    void ForEachRectChild(F&& fn) const {
        const Transform* t = transform();
        for (int i = 0; i < t->ChildCount(); ++i) {
            if (RectTransform* rt = LaidOutChild(t->GetChild(i))) fn(rt);
        }
    }
    [[nodiscard]] int RectChildCount() const;
    [[nodiscard]] RectTransform* Rect() const;
    [[nodiscard]] float AlignmentOnAxis(int axis) const;
    // Where children that need `required` (padding excluded) start, after the padding and alignment.
    [[nodiscard]] float StartOffset(int axis, float required) const;
    // Anchors the child to the group's top-left corner and places it `pos` in from it (down for y).
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);

    // Kept between layouts so that placing children allocates nothing once it has room for them.
    std::vector<RectTransform*> children_;

  private:
    [[nodiscard]] static RectTransform* LaidOutChild(const Transform* child);
};

class HorizontalOrVerticalLayoutGroup : public ComponentT<HorizontalOrVerticalLayoutGroup, LayoutGroup> {
  public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

    void SetLayout() override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;
    [[nodiscard]] Sizes Totals(int axis) const override;
    void CollectSettings(LayoutInputs& out) const override;

  private:
    void ChildSizes(const RectTransform* child, int axis, Sizes& out) const;
    void SetChildrenAlongAxis(int axis);
    bool vertical_;
};

class HorizontalLayoutGroup : public ComponentT<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
  public:
    HorizontalLayoutGroup() : ComponentT(false) {}
};

class VerticalLayoutGroup : public ComponentT<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
  public:
    VerticalLayoutGroup() : ComponentT(true) {}
};

}  // namespace zeph::engine
