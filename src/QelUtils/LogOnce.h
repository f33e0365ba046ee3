#pragma once
// LogOnce: one warning line per key for the life of the process, for seams that stand in for parts of
// the game not built yet: the first call says what was skipped, later ones stay quiet.

#include "engine/core/Log.h"

#include <set>
#include <string>
#include <string_view>

namespace zeph {

inline void LogOnce(std::string_view key, std::string_view what) {
    static std::set<std::string, std::less<>> said;
    if (said.find(key) != said.end()) return;
    said.emplace(key);
    engine::log::Warn("{}: {} (not built yet; answered empty)", key, what);
}

}  // namespace zeph
