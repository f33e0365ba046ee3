#pragma once
// UIRBTipsCtr: the toast of the cash layer and of server notices. Until the cash layer builds it, the
// text goes to the log.

#include <string>

namespace zeph {

class UIRBTipsCtr {
  public:
    static void ShowMsg(const std::string& text);
};

}  // namespace zeph
