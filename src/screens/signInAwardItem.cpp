/*
 * Fills one sign-in award with its icon and amount, once Awake has made sure that its handles
 * point into its own tree.
 */
#include "screens/signInAwardItem.h"

#include "progress/UIGameSignIn.h"

#include <string>

namespace zeph {

void signInAwardItem::Awake() {
    // A handle already inside this item is kept; an empty or outside one is replaced by a search
    // of the children.
    if (engine::Text* num = iconNum.Get(); !num || !num->transform()->IsChildOf(transform()))
        iconNum = GetComponentInChildren<engine::Text>(true);
    UISwitchChild* icon = Icon.Get();
    if (!icon || !icon->transform()->IsChildOf(transform()))
        Icon = icon = GetComponentInChildren<UISwitchChild>(true);
    // The switch's parent came with the copy too.
    if (icon && (!icon->parent || !icon->parent->IsChildOf(transform()))) icon->parent = icon->transform();
}

void signInAwardItem::Show(const ItemData& item) {
    if (UISwitchChild* icon = Icon.Get())
        icon->SetIndex(UIGameSignIn::GetSignInIconIndex(static_cast<int>(item.m_type)));
    if (engine::Text* num = iconNum.Get()) num->text = "x" + std::to_string(item.m_num);
}

}  // namespace zeph
