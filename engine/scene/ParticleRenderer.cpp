#include "engine/scene/ParticleRenderer.h"

#include "engine/particles/ParticleSystem.h"

#include <cmath>
#include <numbers>

namespace zeph::engine {

void ParticleRenderer::Collect(DrawList& list, const RenderView& view) {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->particleCount() == 0) return;
    const bool textured = sprite && sprite->Valid();
    const Rect uv = textured ? sprite->UvRect() : Rect{0, 0, 1, 1};
    mesh_.Clear();
    for (const Particle& p : system->Particles()) {
        const Vec2 centre = system->WorldPosition(p).XY();
        const float half = 0.5f * p.size;
        const float radians = p.rotation * std::numbers::pi_v<float> / 180.0f;
        const Vec2 u{std::cos(radians) * half, std::sin(radians) * half};  // half the quad's x side
        const Vec2 v{-u.y, u.x};                                           // half its y side
        const Colour c{p.color.r, p.color.g, p.color.b, p.color.a};
        mesh_.AddQuad({centre - u - v, {uv.x, uv.YMax()}, c}, {centre + u - v, {uv.XMax(), uv.YMax()}, c},
                      {centre + u + v, {uv.XMax(), uv.y}, c}, {centre - u + v, {uv.x, uv.y}, c});
    }
    list.Add(textured ? sprite->texture.get() : nullptr, mesh_, State(), view.worldToScreen);
}

}  // namespace zeph::engine
