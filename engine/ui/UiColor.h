#pragma once
// The colour UI graphics carry: the renderer's straight RGBA Colour, so a graphic's colour goes into the
// draw list as it is. The name stays for the widget code that spells it so.

#include "engine/render/Math.h"

namespace zeph::engine {

using UiColor = Colour;

}  // namespace zeph::engine
