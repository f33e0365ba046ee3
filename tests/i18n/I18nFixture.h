#pragma once
// A private world for I18N tests: an empty preference store in a temporary folder, an assets folder of
// the test's own files (or the shipped assets), a chosen device language, and a fresh I18N.

#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/Resources.h"
#include "engine/settings/Settings.h"
#include "i18n/I18N.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace zeph::testing {

class I18nFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() /
                  ("zeph-i18n-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(folder_ / "assets" / "i18n");
        engine::Prefs::Open(folder_ / "prefs.sqlite");
        engine::Settings::Reset();
        engine::Settings::Set("platform.language", "English");
        engine::Resources::SetRoot(folder_ / "assets");
        I18N::Destroy();
    }

    void TearDown() override {
        I18N::Destroy();
        I18N::Events().RemoveAll();
        engine::Prefs::Close();
        engine::Settings::Reset();
        engine::Resources::SetRoot({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // A file under the fixture's assets folder, e.g. Write("i18n/I18nConfig.json", ...).
    void Write(std::string_view path, std::string_view text) {
        std::ofstream out(folder_ / "assets" / path, std::ios::binary);
        out << text;
        engine::Resources::UnloadAll();
    }

    void UseShippedAssets() { engine::Resources::SetRoot(std::filesystem::path(ZEPH_SOURCE_DIR) / "assets"); }

    static void SetDeviceLanguage(std::string_view name) { engine::Settings::Set("platform.language", name); }

    // A configuration naming the word table "i18n/<wordTable>" and the given extras.
    void WriteConfig(std::string_view wordTable, bool langSave = true, bool keepDebugLanguage = false,
                     std::string_view defaultLang = "EN", std::string_view section = "",
                     std::string_view textFilesJson = "[]") {
        std::string json = "{\"defaultLang\":\"" + std::string(defaultLang) +
                           "\",\"keepDebugLanguage\":" + (keepDebugLanguage ? "true" : "false") +
                           ",\"langWordFile\":\"i18n/" + std::string(wordTable) + "\",\"langSectionFile\":" +
                           (section.empty() ? std::string("null") : "\"i18n/" + std::string(section) + "\"") +
                           ",\"textFiles\":" + std::string(textFilesJson) +
                           ",\"langSave\":" + (langSave ? "true" : "false") + "}";
        Write("i18n/I18nConfig.json", json);
    }

    std::filesystem::path folder_;
};

}  // namespace zeph::testing
