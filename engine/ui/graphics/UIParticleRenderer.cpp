/*
 * Turns the particles of the object's ParticleSystem into one mesh of quads and adds it to the
 * draw list as a single item. It fills the scratch mesh from the draw context, which has to be
 * cleared first because other graphics use it too.
 */
#include "engine/ui/graphics/UIParticleRenderer.h"

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ParticleGeometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/internal/DrawContext.h"
#include "engine/ui/internal/Geometry.h"

namespace zeph::engine {

void UIParticleRenderer::Populate(const ui_detail::DrawContext& context) const {
    if (context.list == nullptr || context.scratch == nullptr) return;
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (system == nullptr) {
        // The flag holds the warning to one until a system is found, which arms it again.
        if (!warnedNoSystem_) {
            log::Warn("UIParticleRenderer '{}': no ParticleSystem on the object; nothing is drawn",
                      gameObject()->Name());
            warnedNoSystem_ = true;
        }
        return;
    }
    warnedNoSystem_ = false;
    if (system->particleCount() == 0) return;
    const Canvas* c = canvas();
    // Without a canvas, sizes pass through unscaled; with a factor of 1.5, a particle of size 8 is
    // passed on as 12.
    const float scale = c != nullptr ? c->scaleFactor() : 1.0f;
    const Colour tint = DrawColor(context.groupAlpha);
    const bool textured = sprite != nullptr && sprite->Valid();
    const Rect uv = textured ? sprite->UvRect() : Rect{0, 0, 1, 1};
    Mesh& mesh = *context.scratch;
    mesh.Clear();
    for (const Particle& p : system->Particles()) {
        const Colour colour = Colour{p.color.r, p.color.g, p.color.b, p.color.a} * tint;
        particle_geometry::Quad(mesh, system->WorldPosition(p).XY(), p.size * scale, p.rotation, colour, uv);
    }
    // The quads are built in UI world space, which is the screen's: no further mapping.
    context.list->Add(textured ? sprite->texture.get() : nullptr, mesh, context.state, Affine2{});
}

}  // namespace zeph::engine
