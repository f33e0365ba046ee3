#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/internal/ShapeSweep.h"
#include "engine/physics/internal/WorldImpl.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zeph::engine {

// ---- [queries]

namespace {

b2AABB SweptBox(const QueryRay& ray, float radius) {
    const b2Vec2 end = ray.origin + ray.distance * ray.direction;
    const b2Vec2 grow{radius, radius};
    b2AABB box;
    box.lowerBound = b2Min(ray.origin, end) - grow;
    box.upperBound = b2Max(ray.origin, end) + grow;
    return box;
}

bool CheckRadius(const char* what, float radius) {
    if (std::isfinite(radius) && radius >= 0.0f) return true;
    log::Warn("physics: {} needs a finite, non-negative radius", what);
    return false;
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(b2Vec2 origin, b2Vec2 direction, float distance,
                                                std::uint32_t mask) const {
    const std::optional<QueryRay> ray = CheckRay("Raycast", origin, direction, distance);
    if (!ray) return std::nullopt;
    Impl::RayCollector collector(*impl_, *ray, mask, false);
    impl_->world->RayCast(&collector, ray->origin, ray->origin + ray->distance * ray->direction);
    if (collector.hits.empty()) return std::nullopt;
    return collector.hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(b2Vec2 origin, b2Vec2 direction, float distance,
                                                 std::uint32_t mask) const {
    const std::optional<QueryRay> ray = CheckRay("RaycastAll", origin, direction, distance);
    if (!ray) return {};
    Impl::RayCollector collector(*impl_, *ray, mask, true);
    impl_->world->RayCast(&collector, ray->origin, ray->origin + ray->distance * ray->direction);
    SortNearestFirst(collector.hits);
    return std::move(collector.hits);
}

std::optional<RaycastHit> PhysicsWorld::CircleCast(b2Vec2 origin, float radius, b2Vec2 direction,
                                                   float distance, std::uint32_t mask) const {
    const std::optional<QueryRay> ray = CheckRay("CircleCast", origin, direction, distance);
    if (!ray || !CheckRadius("CircleCast", radius)) return std::nullopt;
    Impl::CircleCastCollector collector(*impl_, *ray, radius, mask, false);
    // A long cast's box holds most of a board, yet most casts hit early: sweep the box in pieces and stop
    // at the first piece that holds the nearest hit. Each candidate is still cast over the whole length
    // from the origin, and a hit at distance t always lies in the piece that spans t. Pieces double, so a
    // cast that misses everything costs a few dozen box queries at most.
    float piece = std::max(8.0f * radius, 2.0f);
    for (float start = 0.0f; start < ray->distance; start += piece, piece *= 2.0f) {
        const float end = std::min(start + piece, ray->distance);
        QueryRay part = *ray;
        part.origin = ray->origin + start * ray->direction;
        part.distance = end - start;
        impl_->world->QueryAABB(&collector, SweptBox(part, radius));
        if (collector.best && collector.best->distance <= end) break;
    }
    return collector.best;
}

std::vector<RaycastHit> PhysicsWorld::CircleCastAll(b2Vec2 origin, float radius, b2Vec2 direction,
                                                    float distance, std::uint32_t mask) const {
    const std::optional<QueryRay> ray = CheckRay("CircleCastAll", origin, direction, distance);
    if (!ray || !CheckRadius("CircleCastAll", radius)) return {};
    Impl::CircleCastCollector collector(*impl_, *ray, radius, mask, true);
    impl_->world->QueryAABB(&collector, SweptBox(*ray, radius));
    SortNearestFirst(collector.hits);
    return std::move(collector.hits);
}

void PhysicsWorld::CircleCastInOrder(b2Vec2 origin, float radius, b2Vec2 direction, float distance,
                                     std::uint32_t mask, std::vector<RaycastHit>& hits, HitVisitor visit,
                                     void* context) const {
    hits.clear();
    const std::optional<QueryRay> ray = CheckRay("CircleCastInOrder", origin, direction, distance);
    if (!ray || !CheckRadius("CircleCastInOrder", radius)) return;
    // hits[0, visited) are the hits walked so far; a piece's candidates go after them. Each candidate is
    // cast over the whole length, so its distance is its first contact on the whole cast: one in this
    // piece's span belongs here, one beyond it comes again in a later piece, and one before it was
    // walked already (a chain whose nearer segment lay in an earlier piece) and is dropped.
    std::size_t visited = 0;
    float piece = std::max(8.0f * radius, 2.0f);
    for (float start = 0.0f; start < ray->distance; start += piece, piece *= 2.0f) {
        const float end = std::min(start + piece, ray->distance);
        QueryRay part = *ray;
        part.origin = ray->origin + start * ray->direction;
        part.distance = end - start;
        Impl::CircleCastCollector collector(*impl_, *ray, radius, mask, true, &hits);
        impl_->world->QueryAABB(&collector, SweptBox(part, radius));
        const auto fresh = hits.begin() + static_cast<std::ptrdiff_t>(visited);
        // One hit per collider, the nearest, then nearest first; the index breaks ties, as in the casts.
        std::sort(fresh, hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
            return a.collider.index != b.collider.index ? a.collider.index < b.collider.index
                                                        : a.distance < b.distance;
        });
        auto last = std::unique(fresh, hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
            return a.collider == b.collider;
        });
        last = std::remove_if(fresh, last, [&](const RaycastHit& h) {
            if (h.distance > end || (start > 0.0f && h.distance <= start)) return true;
            for (std::size_t i = 0; i < visited; ++i)
                if (hits[i].collider == h.collider) return true;
            return false;
        });
        hits.erase(last, hits.end());
        // In place (a stable sort takes a buffer): equal distances go by collider index, as they come out
        // of the casts that collect.
        std::sort(hits.begin() + static_cast<std::ptrdiff_t>(visited), hits.end(),
                  [](const RaycastHit& a, const RaycastHit& b) {
                      return a.distance != b.distance ? a.distance < b.distance
                                                      : a.collider.index < b.collider.index;
                  });
        for (; visited < hits.size(); ++visited) {
            if (!visit(context, hits[visited])) {
                hits.resize(visited + 1);
                return;
            }
        }
    }
}

std::vector<ColliderHandle> PhysicsWorld::OverlapCircleAll(b2Vec2 center, float radius,
                                                           std::uint32_t mask) const {
    if (!Finite(center) || !CheckRadius("OverlapCircle", radius)) {
        if (!Finite(center)) log::Warn("physics: OverlapCircle needs a finite centre");
        return {};
    }
    Impl::OverlapCollector collector(*impl_, center, radius, mask);
    b2AABB box;
    box.lowerBound = center - b2Vec2{radius, radius};
    box.upperBound = center + b2Vec2{radius, radius};
    impl_->world->QueryAABB(&collector, box);
    auto& found = collector.found;
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.second.index != b.second.index ? a.second.index < b.second.index : a.first < b.first;
    });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const auto& a, const auto& b) { return a.second == b.second; }),
                found.end());
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ColliderHandle> result;
    result.reserve(found.size());
    for (const auto& entry : found) result.push_back(entry.second);
    return result;
}

std::optional<ColliderHandle> PhysicsWorld::OverlapCircle(b2Vec2 center, float radius,
                                                          std::uint32_t mask) const {
    std::vector<ColliderHandle> all = OverlapCircleAll(center, radius, mask);
    if (all.empty()) return std::nullopt;
    return all.front();
}

}  // namespace zeph::engine
