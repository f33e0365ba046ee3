#include "board/Pot.h"

#include "board/Chess.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TextMesh.h"

#include <string>

namespace zeph {

void Pot::Start() {
    if (engine::TextMesh* text = label.Get()) text->SetText(std::to_string(score));
}

void Pot::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Collider2D* other = collision.collider();
    engine::GameObject* object = other ? other->gameObject() : nullptr;
    if (!object || object->Name().find("item") == std::string::npos) return;
    Chess* ball = object->GetComponent<Chess>();
    // Contacts come after the physics step: a ball that touched two pots in one step, or that an
    // earlier contact already returned to the pool, scores no more.
    if (!ball || ball->Status != ChessStatus::fall) return;
    ball->AddFallBallScore(score);
    for (const auto& effect : Effect)
        if (engine::ParticleSystem* p = effect.Get()) p->Play();
}

}  // namespace zeph
