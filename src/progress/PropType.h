#pragma once
// PropType: the four props the player can arm for a shot; Other is none.

#include <array>
#include <cstdint>
#include <string_view>

namespace zeph {

enum class PropType : std::int32_t { Other = -1, Bomb = 0, Laser = 1, Colouring = 2, Flash = 3 };

inline constexpr std::array<PropType, 4> kAllProps{PropType::Bomb, PropType::Laser, PropType::Colouring,
                                                   PropType::Flash};

// The enumerator's name, as the saved prop counts are keyed ("prop_" + name).
[[nodiscard]] constexpr std::string_view PropTypeName(PropType p) {
    switch (p) {
        case PropType::Bomb:
            return "Bomb";
        case PropType::Laser:
            return "Laser";
        case PropType::Colouring:
            return "Colouring";
        case PropType::Flash:
            return "Flash";
        case PropType::Other:
            break;
    }
    return "Other";
}

}  // namespace zeph
