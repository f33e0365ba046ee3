#pragma once
// Settings for a collider attached to a body: a circle, a box, or an edge (two points, or a chain of
// segments). Positions are in the body's space. Build one with Circle, Box, Edge or Chain and adjust.

#include <box2d/b2_math.h>

#include <vector>

namespace zeph::engine {

enum class ColliderShape { Circle, Box, Edge };

struct ColliderDef {
    ColliderShape shape = ColliderShape::Circle;
    float radius = 0.5f;         // circle
    b2Vec2 size{1.0f, 1.0f};     // box: full width and height
    std::vector<b2Vec2> points;  // edge: two or more points; each neighbouring pair is a two-sided segment
    b2Vec2 offset{0.0f, 0.0f};   // added to the circle centre, the box centre and every edge point
    float density = 1.0f;
    float friction = 0.2f;
    float restitution = 0.0f;
    bool isTrigger = false;  // reports trigger events, never pushes
    int layer = 0;           // 0..31, see CollisionLayers
    bool enabled = true;
    void* userData = nullptr;

    static ColliderDef Circle(float radius, b2Vec2 offset = {0.0f, 0.0f}) {
        ColliderDef def;
        def.shape = ColliderShape::Circle;
        def.radius = radius;
        def.offset = offset;
        return def;
    }
    static ColliderDef Box(b2Vec2 size, b2Vec2 offset = {0.0f, 0.0f}) {
        ColliderDef def;
        def.shape = ColliderShape::Box;
        def.size = size;
        def.offset = offset;
        return def;
    }
    static ColliderDef Edge(b2Vec2 a, b2Vec2 b) { return Chain({a, b}); }
    static ColliderDef Chain(std::vector<b2Vec2> points) {
        ColliderDef def;
        def.shape = ColliderShape::Edge;
        def.points = std::move(points);
        return def;
    }
};

}  // namespace zeph::engine
