#pragma once
// Packs an atlas recipe's pieces into one image (shelves in recipe order, so the result never depends on
// anything but the recipe) and writes <dir>/<name>.png with its frame list <dir>/<name>.json.

#include "tools/artgen/Recipes.h"

#include <filesystem>
#include <string>

namespace zeph::artgen {

// False with a message in `error` when a file cannot be written.
bool WriteAtlas(const AtlasRecipe& recipe, const std::filesystem::path& dir, std::string& error);

}  // namespace zeph::artgen
