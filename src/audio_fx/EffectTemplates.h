#pragma once
// The game's particle effects as object templates: the effect manager's effects under "sfx/" (the arrow
// effects and one debris burst per ball colour) and the effects of the scene's named pools
// (PoolAssetNames' "Effect…" names, registered by their bare names). Each template is one object named
// after its effect with a ParticleSystem and a ParticleRenderer drawing the soft dot of the UI atlas (plain
// quads when the atlas is missing). Register once at start-up, before a pool first asks for one.

#include <array>
#include <string_view>

namespace zeph {

struct EffectTemplates {
    // The effect manager's names, without the "sfx/" folder.
    static constexpr std::array<std::string_view, 7> kManagerEffects{
        "sfx_arrow_bomb",   "sfx_arrow_line",  "sfx_red_debris",   "sfx_violet_debris",
        "sfx_green_debris", "sfx_blue_debris", "sfx_yellow_debris"};
    // The scene pools' particle effects (the tips and the red-packet flyer are UI, built with the screens).
    static constexpr std::array<std::string_view, 11> kPoolEffects{
        "EffectLaser",      "EffectColour",    "EffectFlash",   "EffectArrows",
        "EffectIce",        "EffectColourful", "EffectBoom",    "EffectPropBtn",
        "EffectBallRemove", "EffectBallCloud", "EffectFallBall"};

    // Registers every template above with engine Templates; registering again replaces them.
    static void Register();
};

}  // namespace zeph
