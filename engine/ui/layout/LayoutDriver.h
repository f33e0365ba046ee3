#pragma once
// What the UI refresh asks of the components that lay out others (layout groups and size fitters): the
// values their layout reads, as a list of words. A canvas is laid out again only when one of its drivers'
// lists changed since its last layout (or the canvas had to fit a new screen), so a frame in which nothing
// changed lays out nothing. A driver is in the refresh's list while it is active and enabled.

#include "engine/core/Math.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace zeph::engine {

class Component;
class RectTransform;

class LayoutInputs {
  public:
    void Clear() { words_.clear(); }
    void Add(float v) { words_.push_back(std::bit_cast<std::uint32_t>(v)); }
    void Add(int v) { words_.push_back(static_cast<std::uint32_t>(v)); }
    void Add(bool v) { words_.push_back(v ? 1u : 0u); }
    void Add(const void* p) {
        const auto bits = reinterpret_cast<std::uintptr_t>(p);
        words_.push_back(static_cast<std::uint32_t>(bits));
        words_.push_back(static_cast<std::uint32_t>(static_cast<std::uint64_t>(bits) >> 32));
    }
    // The layout sizes of what is on a rect's object (and whether it ignores layout). What a layout
    // writes (the rects it places) is left out, so laying out does not itself look like a change; rects
    // set by hand mark their canvas instead (RectTransform::Apply).
    void AddLayoutSizes(const RectTransform* rt);
    void Add(Vec2 v) {
        Add(v.x);
        Add(v.y);
    }

    bool operator==(const LayoutInputs&) const = default;

  private:
    std::vector<std::uint32_t> words_;
};

class LayoutDriver {
  public:
    virtual ~LayoutDriver() = default;
    // Everything this driver's layout reads: its own settings, its rect and what it measures.
    virtual void CollectLayoutInputs(LayoutInputs& out) const = 0;

  protected:
    // Called from the driver's OnEnable and OnDisable.
    void JoinRefresh(Component* self);
    void LeaveRefresh();
};

}  // namespace zeph::engine
