#pragma once
// Colours as hexadecimal text.

#include "QelUtils/Geometry.h"

#include <string>
#include <string_view>

namespace zeph {

class ColorExtend {
  public:
    // Eight upper-case hex digits r, g, b, a; channels outside 0..1 are clamped.
    static std::string ToHex(const Color& color);
    // A colour parsed from `hex` ("#" dropped, padded with F to eight digits). A text that does not
    // parse is logged and gives `color` back.
    static Color FromHex(const Color& color, std::string_view hex);
};

}  // namespace zeph
