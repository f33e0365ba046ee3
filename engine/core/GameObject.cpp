/*
 * Creates scene objects, switches them on and off and delivers messages to their components by
 * method name. Creation, attachment, activity changes and destruction go through World, while the
 * code here walks the transform tree and the component list. The three message calls differ in
 * which objects they visit: each opens a PassScope, sums what Deliver returns and warns if the sum
 * is zero and a receiver was required.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/internal/World.h"

namespace zeph::engine {

using detail::World;

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* go = World::Get().NewObject(std::move(name), parent);
    if (go->transform_.parent_) go->transform_.parent_->NotifyChildrenChanged();
    return go;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Create(std::move(name), parent ? parent->transform() : nullptr);
}

// A bare nullptr converts equally well to Transform* and GameObject*, so without this overload
// such a call would be ambiguous.
GameObject* GameObject::Create(std::string name, std::nullptr_t) {
    return Create(std::move(name), static_cast<Transform*>(nullptr));
}

// The scene is read from the topmost transform, so the scene_ of a child is not consulted.
Scene* GameObject::scene() const {
    const Transform* t = &transform_;
    while (t->parent_) t = t->parent_;
    return t->scene_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Get().RefreshActivity(this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    return World::Get().Attach(this, std::move(component));
}

Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= ComponentCount()) return nullptr;
    return components_[static_cast<std::size_t>(index)].get();
}

int GameObject::Deliver(std::string_view method, const MessageArg& arg) {
    int delivered = 0;
    // Indexed, with the size read again each turn, because a called method may add components and
    // reallocate the vector, which would invalidate iterators.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroying_) continue;
        const MethodTableBase* table = c->Methods();
        const int index = table ? table->Find(method) : -1;
        if (index < 0) continue;
        table->Call(*c, index, arg);
        ++delivered;
        // The method just called may have destroyed this object. Its remaining components then get
        // nothing, but that call still counts as delivered.
        if (!IsAlive()) break;
    }
    return delivered;
}

void GameObject::SendMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
    World::PassScope scope;
    const int delivered = activeInHierarchy_ ? Deliver(method, arg) : 0;
    if (delivered == 0 && options == SendMessageOptions::RequireReceiver) {
        log::Warn("SendMessage {} has no receiver on '{}'", method, name_);
    }
}

void GameObject::SendMessageUpwards(std::string_view method, const MessageArg& arg,
                                    SendMessageOptions options) {
    World::PassScope scope;
    int delivered = 0;
    for (Transform* t = &transform_; t; t = t->parent_) {
        // An inactive object is passed over but the climb goes on, so a message sent from an
        // inactive child can still reach its active ancestors.
        if (t->owner_->activeInHierarchy_) delivered += t->owner_->Deliver(method, arg);
    }
    if (delivered == 0 && options == SendMessageOptions::RequireReceiver) {
        log::Warn("SendMessageUpwards {} has no receiver from '{}'", method, name_);
    }
}

void GameObject::BroadcastMessage(std::string_view method, const MessageArg& arg,
                                  SendMessageOptions options) {
    World::PassScope scope;
    // The receivers are fixed before the first call; objects that die or sleep on the way are skipped.
    std::vector<Handle<GameObject>> receivers;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        // Skipping here also drops everything below, since the children are never pushed.
        if (!go->activeInHierarchy_) continue;
        receivers.emplace_back(go);
        const auto& kids = go->transform_.children_;
        // Pushed in reverse so that the first child is popped first. With children A and B, and A1
        // under A, the order is this, A, A1, B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->owner_);
    }
    int delivered = 0;
    for (const auto& h : receivers) {
        if (GameObject* go = h.Get(); go && go->activeInHierarchy_) delivered += go->Deliver(method, arg);
    }
    if (delivered == 0 && options == SendMessageOptions::RequireReceiver) {
        log::Warn("BroadcastMessage {} has no receiver under '{}'", method, name_);
    }
}

// ---- Object functions

void Destroy(Object* object, float delaySeconds) {
    World::Get().Destroy(object, delaySeconds);
}
void DestroyImmediate(Object* object) {
    World::Get().DestroyImmediate(object);
}
GameObject* Instantiate(const GameObject* source, Transform* parent) {
    return World::Get().Clone(source, parent);
}
void KeepAcrossScenes(GameObject* object) {
    World::Get().KeepOnLoad(object);
}

}  // namespace zeph::engine
