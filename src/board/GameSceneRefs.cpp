/*
 * Builds the one shared reference holder on first use.
 */
#include "board/GameSceneRefs.h"

#include <memory>

namespace zeph {

GameSceneRefs& GameSceneRefs::Instance() {
    static GameSceneRefs instance;
    return instance;
}

}  // namespace zeph
