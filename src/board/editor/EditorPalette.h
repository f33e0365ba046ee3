#pragma once
// EditorPalette: the level editor's 34 cell codes and the keys that pick them. Index i is the picture
// of a cell and the place of its button in the palette; each key picks an odd index (a lower-case code),
// the same key again the even one above it (the upper-case code: that ball under a cloud), and a third
// press goes back. Space picks the empty cell and Q the empty cell drawn as a cloud placeholder.

#include "engine/input/KeyCode.h"

#include <array>
#include <string>
#include <string_view>

namespace zeph {

class EditorPalette {
  public:
    static constexpr int kCount = 34;
    static constexpr int kEmpty = 0;
    static constexpr int kCloudPlaceholder = 33;

    struct KeyEntry {
        engine::KeyCode key;
        int index;  // the odd index the key picks first (0 for Space, 33 for Q)
    };
    // In the order the keyboard step tests them: the first released one decides.
    [[nodiscard]] static const std::array<KeyEntry, 18>& Keys();

    // The code a cell painted with `index` gets; an index outside the palette writes its own digits.
    [[nodiscard]] static std::string CodeOf(int index);
    // The palette index of a code: its picture. "0" and any text outside the palette give 0.
    [[nodiscard]] static int IndexOf(std::string_view code);
    // Whether `c` is one of the palette's codes.
    [[nodiscard]] static bool InPalette(char c);
    // The index a press of the key at `entry` picks while `selected` is chosen.
    [[nodiscard]] static int Choose(const KeyEntry& entry, int selected);
};

}  // namespace zeph
