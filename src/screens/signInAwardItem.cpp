#include "screens/signInAwardItem.h"

#include "progress/UIGameSignIn.h"

#include <string>

namespace zeph {

void signInAwardItem::Show(const ItemData& item) {
    if (UISwitchChild* icon = Icon.Get())
        icon->SetIndex(UIGameSignIn::GetSignInIconIndex(static_cast<int>(item.m_type)));
    if (engine::Text* num = iconNum.Get()) num->text = "x" + std::to_string(item.m_num);
}

}  // namespace zeph
