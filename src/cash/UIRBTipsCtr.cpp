#include "cash/UIRBTipsCtr.h"

#include "QelUtils/LogOnce.h"
#include "engine/core/Log.h"

namespace zeph {

void UIRBTipsCtr::ShowMsg(const std::string& text) {
    LogOnce("UIRBTipsCtr.ShowMsg", "the cash layer's toast");
    engine::log::Info("UIRBTipsCtr: {}", text);
}

}  // namespace zeph
