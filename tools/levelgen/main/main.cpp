// zeph_levelgen: makes and checks the level table.
//   zeph_levelgen generate RECIPE TABLE           every row of the recipe into TABLE
//   zeph_levelgen generate RECIPE TABLE LEVEL     that row alone, the other rows of TABLE kept
//   zeph_levelgen next RECIPE TABLE LEVEL         that row's next attempt (a row the bot refused)
//   zeph_levelgen check TABLE                     every fault of the table; exits 1 when there is one
//   zeph_levelgen certified RECIPE TABLE RESULTS [PART...]
//                                                 PARTs' certificates merged into RESULTS, their attempts
//                                                 into RECIPE, and TABLE made again; exits 1 when RESULTS
//                                                 holds a level that was not certified
// Attempts that failed the checks are moved on and written back to RECIPE. The ball counts come from the
// certificates in "certified.csv" beside RECIPE, for the rows whose attempt they certified.

#include "board/LevelValidator.h"
#include "tools/levelgen/lib/Certification.h"
#include "tools/levelgen/lib/LevelGenerator.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

int Usage() {
    std::fputs(
        "usage: zeph_levelgen generate RECIPE TABLE [LEVEL] | next RECIPE TABLE LEVEL | check TABLE |\n"
        "       certified RECIPE TABLE RESULTS [PART...]\n",
        stderr);
    return 2;
}

std::string ResultsBeside(const std::string& recipePath) {
    return (std::filesystem::path(recipePath).parent_path() / "certified.csv").string();
}

// The certificates of a results file; none when it does not exist.
std::vector<zeph::levelgen::Certification> ReadCertificates(const std::string& path) {
    std::string text;
    if (!ReadFile(path, text)) return {};
    return zeph::levelgen::ParseCertification(text);
}

int Check(const std::string& tablePath);

int Certified(int argc, char** argv) {
    using namespace zeph::levelgen;
    const std::string recipePath = argv[2], tablePath = argv[3], resultsPath = argv[4];
    std::string recipeText;
    if (!ReadFile(recipePath, recipeText)) {
        std::fprintf(stderr, "zeph_levelgen: cannot read %s\n", recipePath.c_str());
        return 1;
    }
    Recipe recipe = ParseRecipe(recipeText);
    std::vector<Certification> results = ReadCertificates(resultsPath);
    for (int i = 5; i < argc; ++i) {
        std::string part;
        if (!ReadFile(argv[i], part)) {
            std::fprintf(stderr, "zeph_levelgen: cannot read %s\n", argv[i]);
            return 1;
        }
        // The parts are results lines without the header.
        MergeCertification(results,
                           ParseCertification("level,attempt,ballNum,wins,measured,played\n" + part));
    }
    int uncertified = 0;
    for (const Certification& c : results) {
        if (c.Certified()) {
            recipe.attempts[c.level] = c.attempt;
        } else {
            std::printf("level %d: not certified (attempts from %d)\n", c.level, c.attempt);
            ++uncertified;
        }
    }
    std::vector<LevelRow> rows = GenerateTable(recipe);
    UseCertifiedBallNums(rows, results);
    if (!WriteFile(resultsPath, CertificationText(results)) || !WriteFile(recipePath, RecipeText(recipe)) ||
        !WriteFile(tablePath, TableText(rows))) {
        std::fprintf(stderr, "zeph_levelgen: cannot write %s, %s or %s\n", resultsPath.c_str(),
                     recipePath.c_str(), tablePath.c_str());
        return 1;
    }
    const int checked = Check(tablePath);
    return uncertified > 0 ? 1 : checked;
}

int Check(const std::string& tablePath) {
    std::string text;
    if (!ReadFile(tablePath, text)) {
        std::fprintf(stderr, "zeph_levelgen: cannot read %s\n", tablePath.c_str());
        return 1;
    }
    const auto problems = zeph::LevelValidator::CheckTable(text);
    for (const auto& p : problems) std::printf("%s: %s\n", tablePath.c_str(), p.ToString().c_str());
    if (!problems.empty()) std::printf("%zu problems\n", problems.size());
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zeph::levelgen;
    if (argc < 3) return Usage();
    const std::string command = argv[1];
    if (command == "check") return argc == 3 ? Check(argv[2]) : Usage();
    if (command == "certified") {
        if (argc < 5) return Usage();
        try {
            return Certified(argc, argv);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "zeph_levelgen: %s: %s\n", argv[2], e.what());
            return 1;
        }
    }
    if ((command != "generate" && command != "next") || argc < 4 || argc > 5) return Usage();
    const std::string recipePath = argv[2];
    const std::string tablePath = argv[3];
    int level = -1;
    if (argc == 5) {
        const std::string_view text = argv[4];
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
        if (ec != std::errc{} || end != text.data() + text.size() || level < 0) return Usage();
    } else if (command == "next") {
        return Usage();
    }
    try {
        std::string recipeText;
        if (!ReadFile(recipePath, recipeText)) {
            std::fprintf(stderr, "zeph_levelgen: cannot read %s\n", recipePath.c_str());
            return 1;
        }
        Recipe recipe = ParseRecipe(recipeText);
        const std::vector<Certification> certified = ReadCertificates(ResultsBeside(recipePath));
        std::vector<LevelRow> rows;
        if (level < 0) {
            rows = GenerateTable(recipe);
            UseCertifiedBallNums(rows, certified);
        } else {
            std::string tableText;
            if (!ReadFile(tablePath, tableText)) {
                std::fprintf(stderr, "zeph_levelgen: cannot read %s\n", tablePath.c_str());
                return 1;
            }
            rows = ParseTable(tableText);
            if (level >= static_cast<int>(rows.size()) || level >= recipe.levels) {
                std::fprintf(stderr, "zeph_levelgen: the table has no level %d\n", level);
                return 1;
            }
            const int from = recipe.AttemptOf(level) + (command == "next" ? 1 : 0);
            std::vector<LevelRow> regenerated{GenerateRow(recipe.seed, level, from)};
            UseCertifiedBallNums(regenerated, certified);
            const LevelRow& row = regenerated.front();
            recipe.attempts[level] = row.attempt;
            for (LevelRow& r : rows)
                if (r.level == level) r = row;
        }
        if (!WriteFile(tablePath, TableText(rows)) || !WriteFile(recipePath, RecipeText(recipe))) {
            std::fprintf(stderr, "zeph_levelgen: cannot write %s or %s\n", tablePath.c_str(),
                         recipePath.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zeph_levelgen: %s: %s\n", recipePath.c_str(), e.what());
        return 1;
    }
    return Check(tablePath);
}
