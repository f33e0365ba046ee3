// Reads arbitrary bytes as a settings overlay on a small base file, then every getter on its keys and
// on keys the overlay may have added. The user's overlay is read at every start, so no file may crash it.
#include "engine/settings/Settings.h"

#include "engine/core/Log.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Files {
    fs::path base;
    fs::path overlay;
};

const Files& TheFiles() {
    static const Files files = [] {
        const fs::path folder =
            fs::temp_directory_path() / ("zeph-fuzz-settings-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        Files made{folder / "base.json", folder / "overlay.json"};
        std::ofstream(made.base)
            << R"({"a": {"i": 3, "f": 1.5, "s": "text", "b": true, "l": [1, 2]}, "top": 0})";
        return made;
    }();
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (zeph::engine::log::SetEnabled(false), true);
    (void)quiet;
    using zeph::engine::Settings;
    const Files& files = TheFiles();
    std::ofstream(files.overlay, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    (void)Settings::CheckFile(files.overlay);
    Settings::Load(files.base, {files.overlay});
    for (const char* key : {"a.i", "a.f", "a.s", "a.b", "a.l", "top", "x", "x.y", "a"}) {
        (void)Settings::GetInt(key);
        (void)Settings::GetFloat(key);
        (void)Settings::GetString(key);
        (void)Settings::GetBool(key);
        (void)Settings::Has(key);
    }
    return 0;
}
