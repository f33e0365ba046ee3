#pragma once
// Every setting the engine and the game read, by dotted key ("prefs.path"): the shipped defaults file,
// overlaid by the files given on the command line and the user's own file, later files winning. Nested
// JSON objects are flattened into dotted keys. Readable from any thread.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::engine {

class Settings {
  public:
    // Replaces every value with the base file's, then applies each overlay in order. A missing or invalid
    // base logs an error and returns false (the overlays still apply); a missing or invalid overlay logs a
    // warning naming the file and is skipped whole. Files must hold a JSON object nested at most 32
    // levels deep. An overlay value of another kind than the base file's for that key (a text for a
    // number, a fraction for an integer) is not taken: the base value stays, with a warning.
    static bool Load(const std::filesystem::path& baseFile,
                     const std::vector<std::filesystem::path>& overlays = {});
    // Why the file could not serve as a settings file, or empty when it could.
    [[nodiscard]] static std::string CheckFile(const std::filesystem::path& file);

    // A missing key reads as `def`; a value of the wrong type reads as `def` with one warning line.
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view def = {});
    [[nodiscard]] static int GetInt(std::string_view key, int def = 0);
    [[nodiscard]] static float GetFloat(std::string_view key, float def = 0.0f);
    [[nodiscard]] static bool GetBool(std::string_view key, bool def = false);
    [[nodiscard]] static bool Has(std::string_view key);

    // Sets one value (an object value is flattened below `key`), for tests and command-line switches.
    static void Set(std::string_view key, const nlohmann::json& value);
    // Forgets every value.
    static void Reset();
};

}  // namespace zeph::engine
