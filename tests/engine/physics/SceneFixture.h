#pragma once
// Scene objects with 2D physics for the component-layer tests: builders for balls, boxes and a contact
// recorder, frames run through the player loop with the physics step installed, and the teardown that
// every test needs (loop shut down, hooks cleared, physics reset).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zeph::engine::test {

struct Heard {
    enum Kind { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };
    Kind kind;
    std::string other;  // the other object's name, "(null)" when it was destroyed
    std::int64_t frame;
    Vec2 selfPosition;  // this object's Transform when the call came
    ContactPoint2D contact;
    int contactCount = 0;
};

// Records what its object hears; `react` may act on it (pool the object, destroy it...).
class ContactLog : public ComponentT<ContactLog>, public ContactReceiver2D {
  public:
    std::vector<Heard> heard;
    std::function<void(ContactLog&, const Heard&)> react;

    [[nodiscard]] int Count(Heard::Kind kind) const {
        int n = 0;
        for (const Heard& h : heard) n += h.kind == kind;
        return n;
    }

    void OnCollisionEnter2D(const Collision2D& c) override { Hear(Heard::CollisionEnter, c); }
    void OnCollisionStay2D(const Collision2D& c) override { Hear(Heard::CollisionStay, c); }
    void OnCollisionExit2D(const Collision2D& c) override { Hear(Heard::CollisionExit, c); }
    void OnTriggerEnter2D(Collider2D* other) override { Hear(Heard::TriggerEnter, other); }
    void OnTriggerStay2D(Collider2D* other) override { Hear(Heard::TriggerStay, other); }
    void OnTriggerExit2D(Collider2D* other) override { Hear(Heard::TriggerExit, other); }

  private:
    void Hear(Heard::Kind kind, const Collision2D& c) {
        Heard h = Make(kind, c.collider());
        h.contactCount = c.contactCount();
        if (h.contactCount > 0) h.contact = c.GetContact(0);
        Record(h);
    }
    void Hear(Heard::Kind kind, Collider2D* other) { Record(Make(kind, other)); }
    Heard Make(Heard::Kind kind, Collider2D* other) {
        return {kind,
                other ? other->gameObject()->Name() : "(null)",
                Time::FrameCount(),
                transform()->Position().XY(),
                {},
                0};
    }
    void Record(const Heard& h) {
        heard.push_back(h);
        if (react) react(*this, h);
    }
};

class PhysicsScene : public ::testing::Test {
  protected:
    void SetUp() override { Physics2D::Install(); }
    void TearDown() override {
        PlayerLoop::Shutdown();
        PlayerLoop::ClearHooks();
        Physics2D::Reset();
    }

    static void RunFrames(int frames) { testsupport::StepFrames(frames); }

    static GameObject* Ball(const std::string& name, Vec2 position, float radius = 0.25f) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(Vec3(position));
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return go;
    }

    // The ball's body without gravity.
    static Rigidbody2D* Floating(GameObject* go) {
        auto* body = go->GetComponent<Rigidbody2D>();
        body->SetGravityScale(0.0f);
        return body;
    }

    // A static box: no Rigidbody2D, so it stays where its Transform puts it.
    static GameObject* Box(const std::string& name, Vec2 position, Vec2 size, bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(Vec3(position));
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }

    static GameObject* Circle(const std::string& name, Vec2 position, float radius) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(Vec3(position));
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return go;
    }
};

}  // namespace zeph::engine::test
