/*
 * Turns button clicks below a root into "OnBtnClick" messages, with one endless task per button.
 * Bind starts BindAll, which waits, gathers the buttons and starts a ClickLoop for each through
 * BindButton. The tasks keep handles and look them up again after each wait, because the objects
 * may be destroyed in the meantime.
 */
#include "QelUI/ButtonClickBinder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "engine/task/Wait.h"

#include <exception>

namespace zeph {

using engine::Button;
using engine::CompletionSource;
using engine::Handle;
using engine::Task;
using engine::Transform;

namespace {

constexpr int kDelayMs = 100;

// The buttons are gathered once, after the delay; one created later needs its own BindButton call.
Task<> BindAll(Handle<engine::GameObject> root) {
    co_await engine::async::Delay(kDelayMs);
    engine::GameObject* go = root.Get();
    if (!go) co_return;
    for (Button* button : go->GetComponentsInChildren<Button>(true))
        ButtonClickBinder::BindButton(go->transform(), button);
}

// One button's loop: a click, one message, the lock-out, then the next click. The task is bound to the
// button's life, so it ends quietly (without running again) once the button is gone.
Task<> ClickLoop(Handle<engine::GameObject> root, Handle<Button> button) {
    for (;;) {
        CompletionSource<> clicked;
        Button* b = button.Get();
        if (!b) co_return;
        // The listener serves a single click and is removed before the message goes out, so clicks
        // during the handler or the lock-out find no listener and are dropped instead of queued.
        const engine::UiListenerId id =
            b->onClick.AddListener([clicked]() mutable { clicked.TrySetResult(); });
        co_await clicked;
        if (Button* still = button.Get()) still->onClick.RemoveListener(id);
        if (engine::GameObject* target = root.Get()) {
            target->SendMessage("OnBtnClick", engine::MessageArg(static_cast<engine::Object*>(button.Get())));
        }
        co_await engine::async::Delay(kDelayMs);
    }
}

}  // namespace

void ButtonClickBinder::Bind(Transform* root) {
    if (!root) {
        engine::log::Warn("ButtonClickBinder.Bind: no root");
        return;
    }
    BindAll(root->gameObject()).Forget(root->gameObject()->Watch());
}

void ButtonClickBinder::BindButton(Transform* root, Button* button) {
    if (!root || !button) {
        engine::log::Warn("ButtonClickBinder.BindButton: no root or no button");
        return;
    }
    ClickLoop(root->gameObject(), button).Forget(button->Watch());
}

// The argument carries a plain Object pointer, so the casts find out its kind; a component yields
// the name of the object it sits on.
std::string_view ButtonClickBinder::ClickedName(const engine::MessageArg& arg) {
    const auto* object = arg.Get<engine::Object*>();
    if (!object || !*object) return {};
    if (auto* go = dynamic_cast<engine::GameObject*>(*object)) return go->Name();
    if (auto* component = dynamic_cast<engine::Component*>(*object)) return component->gameObject()->Name();
    return {};
}

}  // namespace zeph
