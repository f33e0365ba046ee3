#include "engine/scene/CameraComponent.h"

#include "engine/render/RenderTarget.h"
#include "engine/scene/RenderSystem.h"

#include <algorithm>
#include <vector>

namespace zeph::engine {
namespace {

// Enabled cameras in the order they were enabled.
std::vector<CameraComponent*>& EnabledCameras() {
    static std::vector<CameraComponent*> cameras;
    return cameras;
}

void Remove(CameraComponent* camera) {
    auto& cameras = EnabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), camera), cameras.end());
}

}  // namespace

CameraComponent* CameraComponent::Main() {
    CameraComponent* first = nullptr;
    for (CameraComponent* c : EnabledCameras()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

const Camera& CameraComponent::GetCamera() {
    // A bad size is refused (and logged) by the camera once, not every frame it stays bad.
    if (orthographicSize != appliedSize_) {
        appliedSize_ = orthographicSize;
        camera_.SetOrthographicSize(orthographicSize);
    }
    camera_.SetPosition(transform()->Position());
    if (const RenderTarget* target = RenderSystem::Target())
        camera_.SetPixelSize(target->Width(), target->Height());
    return camera_;
}

void CameraComponent::OnEnable() {
    Remove(this);
    EnabledCameras().push_back(this);
}

void CameraComponent::OnDisable() {
    Remove(this);
}

void CameraComponent::OnDestroy() {
    Remove(this);
}

}  // namespace zeph::engine
