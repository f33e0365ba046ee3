#pragma once
// BhvAtlasAnimate: named clips of atlas frames played at a fixed frame time, looping or stopping on
// their last frame. At most one frame advances per engine frame, whatever the speed.

#include "QelBehaviour/BhvAtlasFrame.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zeph {

class BhvAtlasAnimate : public engine::ComponentT<BhvAtlasAnimate, BhvAtlasFrame> {
  public:
    struct AnimationClip {
        std::string name;
        std::vector<std::string> frames;
        float frameTime = 1.0f / 60.0f;
        bool isLoop = false;
    };

    std::map<std::string, AnimationClip, std::less<>> animateDic;
    float speed = 1.0f;
    float timer = 0.0f;
    bool isPlaying = false;
    int animateIndex = 0;
    // Copied from the table, so removing the clip does not cut a play short.
    std::optional<AnimationClip> currentClip;

    BhvAtlasAnimate() = default;
    BhvAtlasAnimate(const BhvAtlasAnimate&) = default;

    // `duration` is one pass of the clip. A key already present is refused (a warning) and kept.
    bool AddAnimation(const std::string& key, std::vector<std::string> ani, float duration = 1.0f,
                      bool isLoop = false);
    void RemoveAnimation(std::string_view key);
    void ClearAll();
    // An unknown name changes nothing. The timer keeps what it held.
    void Play(std::string_view clipName, float speed = 1.0f);
    // The current frame stays shown.
    void Stop() { isPlaying = false; }
    void MoveNextFrame();

    void Update() override;
};

}  // namespace zeph
