#pragma once
// The table of every clip the game ships, by name. A new clip is one entry here; `generate` writes them
// all under assets/audio/.

#include "Synth.h"

#include <vector>

namespace zeph::tools {

[[nodiscard]] const std::vector<Recipe>& Recipes();

}  // namespace zeph::tools
