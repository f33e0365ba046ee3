// zeph_game_server: the local game server as a program, for playing the game against it.
//
//   zeph_game_server --port N --cert DIR [--scenario FILE] [--settings FILE] [--token-lifetime SECONDS]
//
// DIR holds server.pem and server.key (tools/testca/make-ca writes them). The cipher key text and the
// signature salt are the game's settings "online.cipherKey" and "online.signatureSalt", read from
// assets/config/settings.json and the overlay given with --settings. Prints the server's address on
// stdout and serves until SIGINT or SIGTERM.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "tools/game_server/lib/GameServer.h"

namespace {

using zeph::engine::Settings;
using zeph::gameserver::GameServer;
using zeph::gameserver::GameServerOptions;
using zeph::gameserver::Scenario;

constexpr const char* kUsage =
    "usage: zeph_game_server --port N --cert DIR [--scenario FILE] [--settings FILE] "
    "[--token-lifetime SECONDS]\n"
    "  --port N            the loopback port (0: any free port)\n"
    "  --cert DIR          the folder with server.pem and server.key\n"
    "  --scenario FILE     a JSON scenario of bad answers (see tools/game_server/lib/Scenario.h)\n"
    "  --settings FILE     a settings overlay (online.cipherKey, online.signatureSalt)\n"
    "  --token-lifetime S  seconds an access token stays valid (default 86400)\n";

bool ParseInt(const std::string& text, long min, long max, long& out) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < min || value > max) return false;
    out = value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    GameServerOptions options;
    options.servePictures = true;  // local play shows the flags, logos and icons
    std::string certDir;
    std::string scenarioFile;
    std::vector<std::filesystem::path> overlays;
    long port = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (i + 1 >= argc) {
            std::cerr << "zeph_game_server: " << arg << " needs a value (or is unknown)\n" << kUsage;
            return 2;
        }
        const std::string value = argv[++i];
        long number = 0;
        if (arg == "--port" && ParseInt(value, 0, 65535, number)) {
            port = number;
        } else if (arg == "--cert") {
            certDir = value;
        } else if (arg == "--scenario") {
            scenarioFile = value;
        } else if (arg == "--settings") {
            overlays.emplace_back(value);
        } else if (arg == "--token-lifetime" && ParseInt(value, 1, 365L * 24 * 3600, number)) {
            options.tokenLifetime = std::chrono::seconds(number);
        } else {
            std::cerr << "zeph_game_server: bad switch " << arg << " " << value << "\n" << kUsage;
            return 2;
        }
    }
    if (port < 0 || certDir.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    options.port = static_cast<int>(port);
    options.certFile = std::filesystem::path(certDir) / "server.pem";
    options.keyFile = std::filesystem::path(certDir) / "server.key";

    Settings::Load(std::filesystem::path(ZEPH_SOURCE_DIR) / "assets/config/settings.json", overlays);
    options.keyText = Settings::GetString("online.cipherKey", options.keyText);
    options.salt = Settings::GetString("online.signatureSalt", options.salt);

    if (!scenarioFile.empty()) {
        std::ifstream in(scenarioFile);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto scenario = in ? Scenario::Parse(text.str(), error) : std::nullopt;
        if (!scenario) {
            std::cerr << "zeph_game_server: scenario " << scenarioFile << ": "
                      << (in ? error : std::string("cannot be read")) << "\n";
            return 2;
        }
        options.scenario = std::move(*scenario);
    }

    // Block the stop signals before any thread starts, so every thread inherits the mask and sigwait
    // below is the one place they arrive. A client that hangs up mid-answer must not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    GameServer server(std::move(options));
    if (!server.Start()) {
        std::cerr << "zeph_game_server: " << server.Error() << "\n";
        return 1;
    }
    std::cout << server.Url() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
