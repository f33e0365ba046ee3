#include "screens/UIPopProhibit.h"

#include "engine/platform/Application.h"

namespace zeph {

void UIPopProhibit::Init() {
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
}

void UIPopProhibit::Close() {
    if (UIPopAnimate* p = pop.Get()) p->PopEnd();
    // Application::Quit runs the flush hooks first, so a dirty session record is saved.
    engine::Application::Quit();
}

}  // namespace zeph
