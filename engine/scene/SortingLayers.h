#pragma once
// The named sorting layers renderers draw in, back to front in the order they were added. "Default" is
// always there with id 0; the game adds its own layers at start-up. A renderer keeps the id, which is
// also the layer's draw position.

#include <string>
#include <string_view>

namespace zeph::engine {

class SortingLayers {
  public:
    // The new layer's id (drawn over every layer added before it); an existing name gives its id.
    static int Add(std::string_view name);
    // The id of the named layer; an unknown name logs one line and gives Default's id (0).
    [[nodiscard]] static int Id(std::string_view name);
    [[nodiscard]] static bool Has(std::string_view name);
    // The layer's name; empty for an unknown id.
    [[nodiscard]] static std::string Name(int id);
    [[nodiscard]] static int Count();
    // Back to "Default" alone (tests).
    static void Reset();
};

}  // namespace zeph::engine
