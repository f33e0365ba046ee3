/*
 * Sets up the render system first, then gives the UI the same screen size, adds its draw list and
 * hooks RenderFrame into the loop.
 */
#include "engine/app/Rendering.h"

#include "engine/core/PlayerLoop.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UI.h"

namespace zeph::engine {

bool StartRendering(const RenderSystemDef& def) {
    if (!RenderSystem::Init(def)) return false;
    UI::SetScreenSize(def.width, def.height);
    RenderSystem::AddContributor([](DrawList& list) { UI::BuildDrawList(list); });
    PlayerLoop::AddHook(LoopPhase::Render, [] { RenderSystem::RenderFrame(); });
    return true;
}

}  // namespace zeph::engine
