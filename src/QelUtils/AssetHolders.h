#pragma once
// Configuration assets that each hold one list: sprite names, a colour palette, positions, and object
// templates with lookup by name. They are JSON assets read by path through the engine's resources:
//
//     {"sprites": ["ball_1", "ball_2"]}                 ScriptableSpriteList (sprite names of the atlases)
//     {"colors": [[1, 0, 0, 1], [0, 1, 0, 1]]}          ColorArray (r, g, b, a)
//     {"positions": [[0, 1, 0], [2, 0, 0]]}             PositionArray (x, y, z)
//     {"objectList": ["sfx/EffectBomb", "sfx/Laser"]}   ScriptableObjectList (template paths)
//
// A missing asset, or one whose list does not read, logs one line and gives an empty holder.

#include "QelUtils/Geometry.h"
#include "engine/core/Handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeph::engine {
class GameObject;
}

namespace zeph {

struct ScriptableSpriteList {
    std::vector<std::string> sprites;
    static ScriptableSpriteList Load(std::string_view path);
};

struct ColorArray {
    std::vector<Color> colors;
    static ColorArray Load(std::string_view path);
};

struct PositionArray {
    std::vector<Vector3> positions;
    static PositionArray Load(std::string_view path);
};

struct ScriptableObjectList {
    std::vector<engine::Handle<engine::GameObject>> objectList;
    // Entries whose template path does not resolve are logged and left out.
    static ScriptableObjectList Load(std::string_view path);
    // The first entry, in list order, whose object is named exactly `name`; null when none is.
    [[nodiscard]] engine::GameObject* FindByName(std::string_view name) const;
};

}  // namespace zeph
