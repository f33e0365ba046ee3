/*
 * Plays named frame lists through the Show of its base class. AddAnimation files a clip, Play
 * copies it into currentClip and shows its first frame, and Update gathers scaled time until
 * MoveNextFrame is due. A clip that does not loop clears isPlaying once it runs past its last
 * frame.
 */
#include "QelBehaviour/BhvAtlasAnimate.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace zeph {

bool BhvAtlasAnimate::AddAnimation(const std::string& key, std::vector<std::string> ani, float duration,
                                   bool isLoop) {
    if (animateDic.contains(key)) {
        engine::log::Warn("BhvAtlasAnimate: clip {} was added already", key);
        return false;
    }
    // Play reads frames[0] and MoveNextFrame takes a remainder by the frame count, so an empty
    // clip must not get into the table.
    if (ani.empty()) {
        engine::log::Warn("BhvAtlasAnimate: clip {} has no frames", key);
        return false;
    }
    AnimationClip clip;
    clip.name = key;
    clip.frameTime = duration / static_cast<float>(ani.size());
    clip.frames = std::move(ani);
    clip.isLoop = isLoop;
    animateDic.emplace(key, std::move(clip));
    return true;
}

void BhvAtlasAnimate::RemoveAnimation(std::string_view key) {
    if (auto it = animateDic.find(key); it != animateDic.end()) animateDic.erase(it);
}

void BhvAtlasAnimate::ClearAll() {
    animateDic.clear();
}

void BhvAtlasAnimate::Play(std::string_view clipName, float playSpeed) {
    auto it = animateDic.find(clipName);
    if (it == animateDic.end()) return;
    currentClip = it->second;
    animateIndex = 0;
    Show(currentClip->frames[0]);
    speed = playSpeed;
    isPlaying = true;
}

void BhvAtlasAnimate::Update() {
    if (!isPlaying || !currentClip) return;
    timer += engine::Time::DeltaTime() * speed;
    if (timer >= currentClip->frameTime) {
        // Subtracting instead of zeroing carries the excess over: 0.27 against a frame time of
        // 0.25 leaves 0.02 for the next frame.
        timer -= currentClip->frameTime;
        MoveNextFrame();
    }
}

void BhvAtlasAnimate::MoveNextFrame() {
    if (!currentClip) return;
    const int frames = static_cast<int>(currentClip->frames.size());
    ++animateIndex;
    if (currentClip->isLoop) {
        animateIndex %= frames;
    } else if (animateIndex >= frames) {
        // Stays on the last frame.
        animateIndex = frames - 1;
        isPlaying = false;
        return;
    }
    Show(currentClip->frames[static_cast<std::size_t>(animateIndex)]);
}

}  // namespace zeph
