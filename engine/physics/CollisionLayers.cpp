/*
 * Stores layer names by index and the collision matrix as one 32-bit row per layer. Setters log
 * and ignore an out-of-range layer, while getters return an empty or false result.
 */
#include "engine/physics/CollisionLayers.h"

#include "engine/core/Log.h"

namespace zeph::engine {

CollisionLayers::CollisionLayers() {
    names_[0] = "Default";
    matrix_.fill(kAllLayers);
}

void CollisionLayers::SetName(int layer, std::string_view name) {
    if (!IsValid(layer)) {
        log::Warn("physics: layer {} is out of range 0..31, name '{}' ignored", layer, name);
        return;
    }
    names_[static_cast<std::size_t>(layer)] = std::string(name);
}

std::string_view CollisionLayers::Name(int layer) const {
    if (!IsValid(layer)) return {};
    return names_[static_cast<std::size_t>(layer)];
}

int CollisionLayers::NameToLayer(std::string_view name) const {
    // Unnamed layers hold an empty string, so without this test an empty name would match the
    // first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::uint32_t CollisionLayers::GetMask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            log::Warn("physics: no layer is named '{}'", name);
            continue;
        }
        mask |= 1u << layer;
    }
    return mask;
}

void CollisionLayers::SetCollision(int a, int b, bool collide) {
    if (!IsValid(a) || !IsValid(b)) {
        log::Warn("physics: layer collision {} x {} is out of range 0..31, ignored", a, b);
        return;
    }
    const auto ua = static_cast<std::size_t>(a);
    const auto ub = static_cast<std::size_t>(b);
    if (collide) {
        // Both rows change together to keep the matrix symmetric. SetCollision(3, 5, true) sets
        // bit 5 of row 3 and bit 3 of row 5.
        matrix_[ua] |= 1u << b;
        matrix_[ub] |= 1u << a;
    } else {
        matrix_[ua] &= ~(1u << b);
        matrix_[ub] &= ~(1u << a);
    }
}

bool CollisionLayers::Collide(int a, int b) const {
    // Besides the array bounds, this guards the shift below: shifting a 32-bit value by 32 or more
    // is undefined.
    if (!IsValid(a) || !IsValid(b)) return false;
    return (matrix_[static_cast<std::size_t>(a)] >> b) & 1u;
}

}  // namespace zeph::engine
