// zeph_levelcert: certifies rows of the level table with the bot (LevelCertifier), headless.
//   zeph_levelcert RECIPE TABLE LEVEL...
// Prints one certification line per level (the results file's form, without its header) as each ends;
// exits 0 when every level was certified, 1 when one was not or on an error, 2 on a bad command line.

#include <unistd.h>

#include "QelUtils/prefs/EnginePrefsStore.h"
#include "board/GameScene.h"
#include "engine/app/Runner.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "tools/levelgen/cert/LevelCertifier.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Returns false when the file cannot be opened, and out then keeps its old text. Binary mode
// leaves line endings as they are.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

int Usage() {
    std::fputs("usage: zeph_levelcert RECIPE TABLE LEVEL...\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zeph::levelgen;
    if (argc < 4) return Usage();
    std::vector<int> levels;
    for (int i = 3; i < argc; ++i) {
        const std::string_view text = argv[i];
        int level = -1;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
        // The whole argument must be a number from 0 up: "12x" stops at the x, "-1" parses but is
        // negative, and a value too big for int sets ec. Each ends in the usage text.
        if (ec != std::errc{} || end != text.data() + text.size() || level < 0) return Usage();
        levels.push_back(level);
    }
    std::string recipeText, tableText;
    if (!ReadFile(argv[1], recipeText) || !ReadFile(argv[2], tableText)) {
        std::fprintf(stderr, "zeph_levelcert: cannot read %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    Recipe recipe;
    try {
        // ParseRecipe throws on malformed JSON and on a missing seed or level count; both end here
        // as an error that names the file.
        recipe = ParseRecipe(recipeText);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zeph_levelcert: %s: %s\n", argv[1], e.what());
        return 1;
    }
    // Levels are checked before the runner starts, so a bad one late in the list does not cost the
    // games of those before it.
    for (const int level : levels)
        if (level >= recipe.levels) {
            std::fprintf(stderr, "zeph_levelcert: the recipe has no level %d\n", level);
            return 1;
        }

    bool allCertified = true;
    // The start and frame callbacks share ownership of the certifier with main, which still asks
    // it for Done after the run. The report holds allCertified by reference, which works because
    // that variable outlives the run.
    auto certifier = std::make_shared<LevelCertifier>(recipe, ParseTable(tableText), levels,
                                                      [&allCertified](const Certification& c) {
                                                          if (!c.Certified()) allCertified = false;
                                                          std::string line = CertificationText({c});
                                                          // CertificationText starts with its header line, so
                                                          // everything up to the first newline is cut and the
                                                          // row remains.
                                                          line.erase(0, line.find('\n') + 1);
                                                          std::fputs(line.c_str(), stdout);
                                                          std::fflush(stdout);
                                                      });
    // A throwaway preference store: the games' progress is nobody's.
    std::error_code ec;
    // The process id in the name keeps programs running at the same time out of each other's
    // store.
    const std::filesystem::path throwaway =
        std::filesystem::temp_directory_path(ec) /
        ("zeph-levelcert-" + std::to_string(static_cast<long long>(::getpid())));
    std::filesystem::create_directories(throwaway, ec);

    zeph::engine::RunOptions options;
    options.headless = true;
    options.scene = "Game";
    options.seed = 1;
    // The order matters: the throwaway store replaces any open one before the scene is registered
    // and the first game begins, so no game runs on the earlier preferences.
    options.onStart = [certifier, throwaway] {
        zeph::engine::log::SetEnabled(false);
        zeph::engine::Prefs::Close();
        zeph::engine::Prefs::Open(throwaway / "prefs.sqlite");
        zeph::UseEnginePrefs();
        zeph::RegisterGameScene();
        certifier->Begin();
    };
    options.onFrame = [certifier] {
        certifier->OnFrame();
        if (certifier->Done()) zeph::engine::Application::Quit();
    };
    const zeph::engine::RunResult result = zeph::engine::RunHeadless(options);
    std::filesystem::remove_all(throwaway, ec);
    // A run can end cleanly before the last level is finished, so the exit code alone does not
    // prove success.
    if (result.exitCode != 0 || !certifier->Done()) return 1;
    return allCertified ? 0 : 1;
}
