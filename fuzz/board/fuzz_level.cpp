// Feeds arbitrary bytes to the level validator (as a level string and as a whole table) and to the level
// builder's reading of a string, and checks that what the builder places is on the board.
#include "board/BoardGrid.h"
#include "board/LevelString.h"
#include "board/LevelValidator.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (zeph::engine::log::SetEnabled(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)zeph::LevelValidator::CheckLevel(text);
    (void)zeph::LevelValidator::CheckFormat(text, zeph::LevelValidator::kEditorLimit);
    (void)zeph::LevelValidator::CheckTable(text);
    bool truncated = false;
    for (const zeph::LevelCell& c : zeph::LevelString::Cells(text, &truncated))
        if (c.cell < 0 || c.cell >= zeph::BoardGrid::kCellCount || c.code == '0') std::abort();
    (void)zeph::LevelString::Colours(text);
    (void)zeph::BoardGrid::Parse(text);
    return 0;
}
