#pragma once
// UIlevel: the level editor's state that the board reads: whether a level from the editor is being
// tried out, the editor's board, and the scene the loading screen opens next. The editor itself comes
// later and keeps these.

#include <string>

namespace zeph {

class UIlevel {
  public:
    static inline bool TryPlayFlag = false;
    static inline std::string LastEditBoard;
    static inline std::string LoadSceneName;
};

}  // namespace zeph
