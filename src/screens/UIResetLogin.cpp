/*
 * Forwards opening and closing to the pop animation, doing nothing without one.
 */
#include "screens/UIResetLogin.h"

namespace zeph {

void UIResetLogin::Init() {
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
}

void UIResetLogin::Close() {
    if (UIPopAnimate* p = pop.Get()) p->PopEnd();
}

}  // namespace zeph
