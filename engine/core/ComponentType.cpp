/*
 * Hands out the ids that lookups compare, from counters that only grow, and builds each type's
 * chain from its base's.
 */
#include "engine/core/ComponentType.h"

#include <atomic>

namespace zeph::engine::detail {

namespace {
std::atomic<ComponentTypeId> gNextType{1};  // 0 is Component's own
std::atomic<std::uint32_t> gNextInterface{0};
}  // namespace

void ComponentType::RememberInterface(std::uint32_t id, std::ptrdiff_t offset) const {
    // Ids skipped by the growth read as kUnknown, so they are still asked for later.
    if (id >= interfaces.size()) interfaces.resize(id + 1, kUnknown);
    interfaces[id] = offset;
}

ComponentType ComponentType::DerivedFrom(const ComponentType& base) {
    ComponentType type;
    // A base with chain {0, 5} and depth 1 gives {0, 5, new id} and depth 2.
    for (int d = 0; d <= base.depth; ++d) type.chain[d] = base.chain[d];
    type.depth = base.depth + 1;
    type.chain[type.depth] = gNextType.fetch_add(1);
    return type;
}

const ComponentType& ComponentType::Root() {
    static const ComponentType root;
    return root;
}

std::uint32_t NextInterfaceId() {
    return gNextInterface.fetch_add(1);
}

}  // namespace zeph::engine::detail
