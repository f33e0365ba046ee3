#pragma once
// CatalogPictures: the small pictures the local game server hands out for its catalog: a flag for each
// country (three stripes in colours of its own, 96 x 64) and a logo for each payment provider (a framed
// box, 120 x 56), PNG-encoded, so that the cash screens show distinct pictures at their native size.

#include <optional>
#include <string>
#include <string_view>

namespace zeph::gameserver {

// The PNG bytes for "flag_<code>" or "logo_<n>"; nullopt for any other name.
std::optional<std::string> CatalogPicture(std::string_view name);

}  // namespace zeph::gameserver
