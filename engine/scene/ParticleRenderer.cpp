/*
 * Gathers a particle system's live particles into one mesh of quads, so they all go to the draw
 * list in a single entry.
 */
#include "engine/scene/ParticleRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/ParticleGeometry.h"

namespace zeph::engine {

void ParticleRenderer::Collect(DrawList& list, const RenderView& view) {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->particleCount() == 0) return;
    const bool textured = sprite && sprite->Valid();
    const Rect uv = textured ? sprite->UvRect() : Rect{0, 0, 1, 1};
    mesh_.Clear();
    for (const Particle& p : system->Particles()) {
        const Colour c{p.color.r, p.color.g, p.color.b, p.color.a};
        particle_geometry::Quad(mesh_, system->WorldPosition(p).XY(), p.size, p.rotation, c, uv);
    }
    // WorldPosition has already placed the particles, so the object's own transform is not applied
    // again.
    list.Add(textured ? sprite->texture.get() : nullptr, mesh_, State(), view.worldToScreen);
}

}  // namespace zeph::engine
