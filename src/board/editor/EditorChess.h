#pragma once
// EditorChess: one cell of the level editor's grid, a pooled object holding the cell's code (one
// character of a level string) and the switch that shows the code's palette picture.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace zeph {

class UISwitchChild;

class EditorChess : public engine::ComponentT<EditorChess> {
  public:
    std::string BallStr = "0";
    engine::Handle<UISwitchChild> switchChild;

    // A pooled copy finds its own switch (a copied handle still points at the template's).
    void Awake() override;
};

}  // namespace zeph
