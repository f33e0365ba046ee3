#pragma once
// PoolAssetNames: the template names of the scene's named pools (tips and effects), in slot order; the
// screens and the balls take and return objects by these names through the scene pool registry.

#include <array>
#include <string_view>

namespace zeph {

struct PoolAssetNames {
    static constexpr std::string_view UIMsgTip = "UIMsgTip";
    static constexpr std::string_view UIBallStrTip = "UIBallStrTip";
    static constexpr std::string_view UIBallTip = "UIBallTip";
    static constexpr std::string_view EffectLaser = "EffectLaser";
    static constexpr std::string_view EffectColour = "EffectColour";
    static constexpr std::string_view EffectFlash = "EffectFlash";
    static constexpr std::string_view EffectArrows = "EffectArrows";
    static constexpr std::string_view EffectIce = "EffectIce";
    static constexpr std::string_view EffectColourful = "EffectColourful";
    static constexpr std::string_view EffectBoom = "EffectBoom";
    static constexpr std::string_view EffectPropBtn = "EffectPropBtn";
    static constexpr std::string_view EffectBallRemove = "EffectBallRemove";
    static constexpr std::string_view EffectBallCloud = "EffectBallCloud";
    static constexpr std::string_view EffectFallBall = "EffectFallBall";
    static constexpr std::string_view RedPacketFlyItem = "RedPacketFlyItem";

    static constexpr std::array<std::string_view, 15> All{
        UIMsgTip,      UIBallStrTip,     UIBallTip,       EffectLaser,     EffectColour,
        EffectFlash,   EffectArrows,     EffectIce,       EffectColourful, EffectBoom,
        EffectPropBtn, EffectBallRemove, EffectBallCloud, EffectFallBall,  RedPacketFlyItem};
};

}  // namespace zeph
