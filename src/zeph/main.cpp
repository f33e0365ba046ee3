// The zeph program: parses the switches, registers the scenes and runs the game in a window or headless.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <variant>

#include "engine/app/CommandLine.h"
#include "engine/app/Runner.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/settings/Settings.h"
#include "startup/ProgramStart.h"
#include "tools/bot/AutoPlayer.h"

int main(int argc, char** argv) {
    using namespace zeph::engine;
    // The result holds either an error text or a CommandLine. The error has to be ruled out first,
    // as std::get throws on the wrong alternative.
    auto parsed = ParseCommandLine(argc, argv);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "zeph: %s\n%s", error->c_str(), Usage().c_str());
        // The bot's runs have exit codes of their own: a bad switch among theirs is their error, 1.
        const bool autoplay = std::any_of(
            argv + 1, argv + argc, [](const char* arg) { return std::string_view(arg) == "--autoplay"; });
        // The raw arguments were searched because a failed parse leaves no CommandLine to ask.
        return autoplay ? 1 : 2;
    }
    CommandLine& line = std::get<CommandLine>(parsed);
    if (line.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    // The bot's run: scene Game from the first level of the range, on a throwaway preference store.
    std::shared_ptr<zeph::AutoplayRun> autoplay;
    std::filesystem::path throwaway;
    if (line.autoplay) {
        if (!line.options.headless) {
            std::fprintf(stderr, "zeph: --autoplay runs headless only: add --headless\n");
            return 1;
        }
        // A negative start becomes level 0 and a negative end becomes the start, so 5 with -1
        // gives the range 5 to 5.
        const int from = line.levelsFrom < 0 ? 0 : line.levelsFrom;
        const int to = line.levelsTo < 0 ? from : line.levelsTo;
        autoplay = std::make_shared<zeph::AutoplayRun>(from, to, line.options.seed.value_or(0),
                                                       [](const zeph::AutoplayResult& r) {
                                                           // Each result is one line of JSON, flushed at once
                                                           // so that a reader on a pipe sees it while the run
                                                           // goes on.
                                                           std::printf("%s\n", r.Json().c_str());
                                                           std::fflush(stdout);
                                                       });
        std::error_code ec;
        // The process id in the name keeps runs going on at the same time apart.
        throwaway = std::filesystem::temp_directory_path(ec) /
                    ("zeph-autoplay-" + std::to_string(static_cast<long long>(::getpid())));
        std::filesystem::create_directories(throwaway, ec);
        line.options.scene = "Game";
        line.options.frames = -1;
        // The bot's run ends here, through Quit once the player is done.
        line.options.onFrame = [autoplay] {
            autoplay->OnFrame();
            if (autoplay->Done()) Application::Quit();
        };
    }
    // The captures are copies: the hook keeps its own path and a share in the player.
    line.options.onStart = [level = line.level, autoplay, throwaway] {
        if (autoplay) {
            // The store is swapped before ProgramStart::Run, which points the JSON records at the
            // open store. Swapped later, the bot's run would start on the player's own records.
            Prefs::Close();
            Prefs::Open(throwaway / "prefs.sqlite");
        }
        zeph::ProgramStart::Run();
        if (level >= 0) zeph::engine::Settings::Set("game.startLevel", level);
        if (autoplay) {
            // The timeout is set before Begin, from the setting if there is one and from
            // kTimeoutFrames if not.
            autoplay->SetTimeoutFrames(zeph::engine::Settings::GetInt(
                "game.autoplayTimeoutFrames", static_cast<int>(zeph::AutoplayRun::kTimeoutFrames)));
            autoplay->Begin();
        }
    };

    const RunResult result = line.options.headless ? RunHeadless(line.options) : RunDesktop(line.options);
    if (autoplay) {
        std::error_code ec;
        std::filesystem::remove_all(throwaway, ec);
        // A run that stopped before the player was done counts as failed, even when the runner
        // itself reports 0.
        if (result.exitCode != 0 || !autoplay->Done()) return 1;
        return autoplay->ExitCode();
    }
    if (result.exitCode == 2) return 2;  // an input given on the command line could not be used; logged
    std::printf("zeph: %lld frames, %.2f s of game time, last scene %s%s\n",
                static_cast<long long>(result.frames), result.gameSeconds, result.lastScene.c_str(),
                line.options.headless ? " (headless)" : "");
    // A headless run ignores a restart request and returns its exit code.
    if (result.restartRequested && !line.options.headless) Application::ExecRestart();
    return result.exitCode;
}
