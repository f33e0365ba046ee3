#pragma once
// LevelMapPages: how the level map splits the levels into pages. Page 0 holds the first seven levels,
// every later page the next six; the arithmetic runs in single precision, as the map has always done it,
// and the current page is held to the last one (a player past the last level stays on it).

#include <cmath>
#include <string_view>

namespace zeph {

struct LevelMapPages {
    static constexpr float firstPageLevels = 7;
    static constexpr float levelsPerPage = 6;

    // P: 1 for up to seven levels, else ceil((L - 7) / 6) + 1 (1009 levels make 168 pages).
    [[nodiscard]] static int PageCount(int levelCount) {
        const float l = static_cast<float>(levelCount);
        if (l <= firstPageLevels) return 1;
        return static_cast<int>(std::ceil((l - firstPageLevels) / levelsPerPage)) + 1;
    }
    // c: the page of the saved highest level index v; 0 while v + 1 <= 7, else ceil((v + 1 - 7) / 6),
    // at most the last page.
    [[nodiscard]] static int CurrentPage(int savedLv, int levelCount) {
        const float reached = static_cast<float>(savedLv) + 1;
        const int page = reached <= firstPageLevels
                             ? 0
                             : static_cast<int>(std::ceil((reached - firstPageLevels) / levelsPerPage));
        const int last = PageCount(levelCount) - 1;
        return page < last ? page : last;
    }
    // The page template: "package_1" for page 0, "package_3" for the last page, "package_2" between.
    [[nodiscard]] static std::string_view TemplateFor(int page, int levelCount) {
        if (page == 0) return "package_1";
        if (page == PageCount(levelCount) - 1) return "package_3";
        return "package_2";
    }
    // Level buttons on a page, and the level index of its first one.
    [[nodiscard]] static int ButtonsOn(int page) {
        return page == 0 ? static_cast<int>(firstPageLevels) : static_cast<int>(levelsPerPage);
    }
    [[nodiscard]] static int FirstLevel(int page) {
        return page == 0 ? 0
                         : static_cast<int>(firstPageLevels) + static_cast<int>(levelsPerPage) * (page - 1);
    }
};

}  // namespace zeph
