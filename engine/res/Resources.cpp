/*
 * Maps asset paths to files under one root and keeps the text assets it has read in a cache.
 * Public calls that take an asset path pass it through Checked first, and the normal form it
 * returns is both the cache key and the path searched for by FindChecked. The root and the cache
 * share one mutex, which is held for short lookups and updates but not while an asset is read or
 * parsed. JSON is parsed anew on each call, from the cached text.
 */
#include "engine/res/Resources.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

namespace zeph::engine {
namespace {

namespace fs = std::filesystem;

// The order decides which file wins: with both a.csv and a.json present, "a" is a.csv.
const std::initializer_list<std::string_view> kTextExtensions = {".txt", ".csv", ".json", ".bytes"};

struct ResourcesState {
    std::mutex mutex;
    std::optional<fs::path> root;
    std::map<std::string, TextAsset, std::less<>> texts;
};

ResourcesState& State() {
    // Built on first use, which the language makes safe between threads, so it also works during
    // the start-up of other statics.
    static ResourcesState state;
    return state;
}

bool IsDirectory(const fs::path& p) {
    // The error_code form makes an unreadable path count as no folder instead of throwing.
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

fs::path DefaultRoot() {
    if (const char* env = std::getenv("ZEPH_ASSETS"); env && IsDirectory(env)) return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Three levels up from the executable's folder: /w/build/bin/x/game gives /w/assets. Where
        // /proc/self/exe cannot be read, this step is skipped.
        const fs::path beside = (exe.parent_path() / ".." / ".." / ".." / "assets").lexically_normal();
        if (IsDirectory(beside)) return beside;
    }
    return fs::path(ZEPH_SOURCE_DIR) / "assets";
}

fs::path CurrentRoot() {
    ResourcesState& s = State();
    // Takes the mutex itself, and std::mutex is not recursive, so a caller must not hold it. The
    // default is worked out once and kept until SetRoot, so a later change of the environment has
    // no effect before that.
    std::lock_guard lock(s.mutex);
    if (!s.root) s.root = DefaultRoot();
    return *s.root;
}

// The path as a normal relative path inside the root, or empty with a log line when it would leave it.
std::optional<std::string> Checked(std::string_view path) {
    if (path.empty()) {
        log::Warn("Resources: empty path refused");
        return std::nullopt;
    }
    // System calls end a path at the NUL, so the file opened would differ from the path that was
    // checked.
    if (path.find('\0') != std::string_view::npos) {
        log::Warn("Resources: path with a NUL byte refused");
        return std::nullopt;
    }
    const fs::path p{std::string(path)};
    if (p.has_root_path()) {
        log::Warn("Resources: absolute path '{}' refused", path);
        return std::nullopt;
    }
    // Looked for before normalising, which would fold the dots away: "a/../b" is refused even
    // though it ends up inside the root.
    for (const fs::path& part : p) {
        if (part == "..") {
            log::Warn("Resources: path '{}' leaves the assets folder; refused", path);
            return std::nullopt;
        }
    }
    // Gives different spellings one cache key: "a//b" and "a/./b" both become "a/b".
    std::string normal = p.lexically_normal().generic_string();
    if (normal.empty() || normal == "." || normal.back() == '/') {
        log::Warn("Resources: path '{}' names no file; refused", path);
        return std::nullopt;
    }
    return normal;
}

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::optional<fs::path> FindChecked(const std::string& path,
                                    std::initializer_list<std::string_view> extensions) {
    const fs::path base = CurrentRoot() / path;
    for (std::string_view ext : extensions) {
        fs::path candidate = base;
        // Appends rather than replaces, so a dot in the name survives: "v1.2" is tried as
        // "v1.2.txt".
        candidate += ext;
        if (IsFile(candidate)) return candidate;
    }
    if (IsFile(base)) return base;
    return std::nullopt;
}

std::optional<TextAsset> ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    TextAsset asset;
    asset.name = file.stem().string();
    asset.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    std::size_t skip = 0;
    // A file holding EF BB BF 41 gives the text "A", while bytes keeps all four.
    if (asset.bytes.size() >= 3 && asset.bytes[0] == 0xEF && asset.bytes[1] == 0xBB && asset.bytes[2] == 0xBF)
        skip = 3;
    asset.text.assign(asset.bytes.begin() + static_cast<std::ptrdiff_t>(skip), asset.bytes.end());
    return asset;
}

// Loads through the cache. `quiet` leaves a plain miss unlogged, for callers that try several names.
std::optional<TextAsset> LoadTextChecked(const std::string& path, bool quiet) {
    ResourcesState& s = State();
    {
        std::lock_guard lock(s.mutex);
        // Returns a copy, so the caller's asset stays valid after the cache is cleared. The lock
        // ends with this block because FindChecked takes it again through CurrentRoot.
        if (auto it = s.texts.find(path); it != s.texts.end()) return it->second;
    }
    auto file = FindChecked(path, kTextExtensions);
    std::optional<TextAsset> asset = file ? ReadText(*file) : std::nullopt;
    if (!asset) {
        if (!quiet)
            log::Warn("Resources: text asset '{}' not found under '{}'", path, CurrentRoot().string());
        // Misses are not remembered, so a file added later is found by the next call.
        return std::nullopt;
    }
    std::lock_guard lock(s.mutex);
    // Two threads may have read the same path at once; the later one replaces the entry.
    s.texts.insert_or_assign(path, *asset);
    return asset;
}

std::optional<nlohmann::json> Parse(const std::string& path, const TextAsset& asset) {
    try {
        return nlohmann::json::parse(asset.text);
    } catch (const nlohmann::json::exception& e) {
        log::Error("Resources: '{}' is not valid JSON: {}", path, e.what());
        return std::nullopt;
    }
}

}  // namespace

void Resources::SetRoot(const fs::path& root) {
    if (!root.empty() && !IsDirectory(root)) log::Warn("Resources: root '{}' is not a folder", root.string());
    ResourcesState& s = State();
    std::lock_guard lock(s.mutex);
    // A root that is not a folder is still set after the warning, and lookups under it then miss.
    // An empty path brings the default search back at the next use.
    s.root = root.empty() ? std::nullopt : std::optional<fs::path>(root);
    s.texts.clear();
}

fs::path Resources::Root() {
    return CurrentRoot();
}

std::optional<TextAsset> Resources::LoadText(std::string_view path) {
    auto checked = Checked(path);
    if (!checked) return std::nullopt;
    return LoadTextChecked(*checked, false);
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    auto checked = Checked(path);
    if (!checked) return std::nullopt;
    auto asset = LoadTextChecked(*checked, false);
    if (!asset) return std::nullopt;
    return Parse(*checked, *asset);
}

std::optional<nlohmann::json> Resources::LoadConfig(std::string_view path) {
    auto checked = Checked(path);
    if (!checked) return std::nullopt;
    // A broken variant is reported, not passed over: falling back would run the device with the wrong
    // configuration and no sign of it beyond one line.
    const std::string variant = *checked + "_Android";
    // "cfg/Main" is tried as "cfg/Main_Android" plus each extension. Both lookups are quiet so
    // that a miss of the two gives one line naming both.
    if (auto asset = LoadTextChecked(variant, true)) return Parse(variant, *asset);
    auto asset = LoadTextChecked(*checked, true);
    if (!asset) {
        log::Warn("Resources: configuration '{}' (nor '{}') not found under '{}'", *checked, variant,
                  CurrentRoot().string());
        return std::nullopt;
    }
    return Parse(*checked, *asset);
}

bool Resources::Exists(std::string_view path) {
    auto checked = Checked(path);
    if (!checked) return false;
    {
        ResourcesState& s = State();
        std::lock_guard lock(s.mutex);
        // A cached asset counts as existing without a look at the disk.
        if (s.texts.contains(*checked)) return true;
    }
    return FindChecked(*checked, kTextExtensions).has_value();
}

void Resources::UnloadAll() {
    ResourcesState& s = State();
    std::lock_guard lock(s.mutex);
    s.texts.clear();
}

std::optional<fs::path> Resources::Find(std::string_view path,
                                        std::initializer_list<std::string_view> extensions) {
    auto checked = Checked(path);
    if (!checked) return std::nullopt;
    return FindChecked(*checked, extensions);
}

}  // namespace zeph::engine
