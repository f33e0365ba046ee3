#pragma once
// Pot: one of the seven scoring pots under the board. A falling ball that touches it scores the pot's
// value and leaves play; the pot's effects play on every scoring contact.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collision2D.h"

#include <vector>

namespace zeph::engine {
class ParticleSystem;
class TextMesh;
}  // namespace zeph::engine

namespace zeph {

class Pot : public engine::ComponentT<Pot>, public engine::ContactReceiver2D {
  public:
    int score = 0;
    engine::Handle<engine::TextMesh> label;  // may be absent
    std::vector<engine::Handle<engine::ParticleSystem>> Effect;

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace zeph
