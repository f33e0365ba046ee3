/*
 * Fetches the cell's own picture switch when the component wakes.
 */
#include "board/editor/EditorChess.h"

#include "QelUI/UISwitchChild.h"
#include "engine/core/GameObject.h"

namespace zeph {

void EditorChess::Awake() {
    switchChild = gameObject()->GetComponent<UISwitchChild>();
}

}  // namespace zeph
