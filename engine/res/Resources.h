#pragma once
// Resources by path under the assets folder, the way the game names them: "i18n/I18nConfig" with no
// extension. Text and JSON assets now; textures, clips and fonts plug in later through Find (the same
// path rules and lookup by extension). A missing or malformed resource logs one line and reads empty.
// Paths stay inside the root: absolute paths and ".." are refused. Safe to call from any thread.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::engine {

struct TextAsset {
    std::string name;                 // file name without its extension
    std::string text;                 // the bytes as UTF-8 text, a leading byte-order mark dropped
    std::vector<std::uint8_t> bytes;  // the file as it is
};

class Resources {
  public:
    // The assets folder. Until set (or after setting an empty path): $ZEPH_ASSETS, else
    // <exe dir>/../../../assets, else the source tree's. Setting it drops the cache.
    static void SetRoot(const std::filesystem::path& root);
    [[nodiscard]] static std::filesystem::path Root();

    // Tries path.txt, .csv, .json, .bytes, then the path as written (a name with its extension).
    [[nodiscard]] static std::optional<TextAsset> LoadText(std::string_view path);
    [[nodiscard]] static std::optional<nlohmann::json> LoadJson(std::string_view path);
    // A configuration asset: path + "_Android" first, then path.
    [[nodiscard]] static std::optional<nlohmann::json> LoadConfig(std::string_view path);
    [[nodiscard]] static bool Exists(std::string_view path);
    // Drops every cached asset (the next load reads the files again).
    static void UnloadAll();

    // The seam for the loaders of other kinds: the file for `path` with the first of `extensions` that
    // exists, then the path as written. Refused paths log a line; a plain miss is silent.
    [[nodiscard]] static std::optional<std::filesystem::path> Find(
        std::string_view path, std::initializer_list<std::string_view> extensions);
};

}  // namespace zeph::engine
