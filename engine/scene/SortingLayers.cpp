/*
 * Keeps the layer names in one shared vector where a name's index is its id. Layers are only
 * appended, so an id holds until Reset, after which a kept id may name nothing or a different
 * layer. Lookups are linear and case-sensitive.
 */
#include "engine/scene/SortingLayers.h"

#include "engine/core/Log.h"

#include <vector>

namespace zeph::engine {
namespace {

std::vector<std::string>& Table() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

int Find(std::string_view name) {
    const auto& layers = Table();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

int SortingLayers::Add(std::string_view name) {
    if (name.empty()) {
        log::Warn("SortingLayers: a layer needs a name; using Default");
        return 0;
    }
    // Adding twice is harmless: after Default, a first "Fx" gets id 1 and a second returns 1 with
    // the table unchanged.
    if (const int id = Find(name); id >= 0) return id;
    Table().emplace_back(name);
    return static_cast<int>(Table().size()) - 1;
}

int SortingLayers::Id(std::string_view name) {
    const int id = Find(name);
    if (id < 0) {
        log::Warn("SortingLayers: no layer '{}'; using Default", name);
        return 0;
    }
    return id;
}

bool SortingLayers::Has(std::string_view name) {
    return Find(name) >= 0;
}

std::string SortingLayers::Name(int id) {
    const auto& layers = Table();
    // The sign is tested before the cast, since a negative id would become a huge index.
    return id >= 0 && id < static_cast<int>(layers.size()) ? layers[static_cast<std::size_t>(id)]
                                                           : std::string();
}

int SortingLayers::Count() {
    return static_cast<int>(Table().size());
}

void SortingLayers::Reset() {
    Table().assign(1, "Default");
}

}  // namespace zeph::engine
