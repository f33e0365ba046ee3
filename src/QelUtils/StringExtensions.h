#pragma once
// Length capping and splitting of UTF-8 texts, counted in characters (code points).

#include "QelUtils/StringTool.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeph {

class StringExtensions {
  public:
    // First character upper-cased, all others lower-cased (ASCII letters; other characters stay).
    static std::string ToFirstCharUpper(std::string_view s);
    static std::vector<std::vector<std::string>> Split2DArray(std::string_view s, char split1 = ',',
                                                              char split2 = ';');
    // Here split1 separates the rows and split2 the cells.
    static std::vector<std::vector<std::string>> SplitTwice(std::string_view s, char split1, char split2) {
        return Split2DArray(s, split2, split1);
    }
    static std::string CapLength(std::string_view s, int max) { return StringTool::CapLength(s, max); }
    // Every piece between separators, empty pieces kept.
    static std::vector<std::string> Split(std::string_view s, char separator);
};

}  // namespace zeph
