#pragma once
// What component lookups compare instead of casting. Every component type has a small id and the ids of
// the component types it derives from (its chain from Component down), so "is this component a T" is
// one array read and one compare. Other types a component may implement (the event handler interfaces,
// ILayoutElement) have ids too; whether a component type implements one is asked of the compiler's type
// information once per pair of types and remembered, with the offset of that part inside the component.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace zeph::engine::detail {

using ComponentTypeId = std::uint32_t;

struct ComponentType {
    static constexpr int kMaxDepth = 12;
    static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t kAbsent = kUnknown + 1;

    // chain[d] is the id of the type d derivations below Component (chain[0] is Component's own, 0);
    // chain[depth] is this type's.
    ComponentTypeId chain[kMaxDepth + 1] = {};
    int depth = 0;
    // By interface id: where the interface's part starts, counted from the Component part, or kAbsent;
    // kUnknown (or past the end) when not asked yet.
    mutable std::vector<std::ptrdiff_t> interfaces;

    [[nodiscard]] bool IsA(const ComponentType& base) const {
        return base.depth <= depth && chain[base.depth] == base.chain[base.depth];
    }
    [[nodiscard]] std::ptrdiff_t InterfaceOffset(std::uint32_t id) const {
        return id < interfaces.size() ? interfaces[id] : kUnknown;
    }
    void RememberInterface(std::uint32_t id, std::ptrdiff_t offset) const;

    // The type one derivation below `base`, with a new id (ComponentT keeps chains within kMaxDepth).
    static ComponentType DerivedFrom(const ComponentType& base);
    static const ComponentType& Root();
};

std::uint32_t NextInterfaceId();

// One id per interface type for the program's life.
template <class I>
std::uint32_t InterfaceId() {
    static const std::uint32_t id = NextInterfaceId();
    return id;
}

}  // namespace zeph::engine::detail
