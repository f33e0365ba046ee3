#pragma once
// Configuration assets that each hold one list: sprites, a colour palette, positions, and object
// templates with lookup by name. They are JSON assets read by path through the engine's resources:
//
//     {"sprites": ["art/balls/ball_red"]}               ScriptableSpriteList (atlas path, "/", sprite name)
//     {"colors": [[1, 0, 0, 1], [0, 1, 0, 1]]}          ColorArray (r, g, b, a)
//     {"positions": [[0, 1, 0], [2, 0, 0]]}             PositionArray (x, y, z)
//     {"objectList": ["sfx/EffectBomb", "sfx/Laser"]}   ScriptableObjectList (template paths)
//
// A missing asset, or one whose list does not read, logs one line and gives an empty holder.

#include "QelUtils/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeph::engine {
class GameObject;
}

namespace zeph {

struct ScriptableSpriteList {
    std::vector<engine::Sprite> sprites;
    // Entries whose atlas or sprite is missing are logged and left out.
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
