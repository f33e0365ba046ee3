#pragma once
// The behaviour components on show: a scene "behaviour_demo" with pooled balls raining and recycling, a
// wave row, shaking and spinning balls, a ring, a hexagonal board and a line layout.

namespace zeph {

// Registers the scene; load it with SceneManager::LoadScene("behaviour_demo").
void RegisterBehaviourDemo();

}  // namespace zeph
