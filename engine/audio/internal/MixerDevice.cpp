// The device for play, on SDL2_mixer: effects on mixer channels (allocated as they are needed), the music
// channel on Mix_Music. Pitch is not applied: SDL2_mixer plays a chunk at its own rate.

#include "engine/audio/internal/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Rounding.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace zeph::engine::detail {
namespace {

constexpr int kFrequency = 44100;
// FreeChannel doubles from here when all are busy: 32, 64, 128, then 256 at most.
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;

// SDL2_mixer counts volume from 0 to MIX_MAX_VOLUME (128), so a gain of 0.5 becomes 64.
int MixVolume(float gain) {
    return RoundToInt(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

class MixerDevice final : public AudioDevice {
  public:
    MixerDevice() : start_(std::chrono::steady_clock::now()) {
        // Needs the audio already open, which MakeMixerDevice sees to. Each owner starts at 0,
        // which matches no started voice because voice ids begin at 1.
        owners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
        Mix_QuerySpec(&frequency_, &format_, &channels_);
    }
    ~MixerDevice() override {
        // Undoes MakeMixerDevice in reverse once nothing sounds. Clips have to be released before
        // this, as AudioSystem::Shutdown does, since their forms belong to the open mixer.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Recording() const override { return false; }
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

    // A WAV's layout is read from its header; it is decoded for the mixer channels only when played as an
    // effect, so that music pieces are streamed and never held whole in memory.
    bool Load(ClipData& clip) override {
        if (clip.file.extension() == ".wav") return ReadWavLayout(clip);
        if (!Decode(clip)) return false;
        // Only the decoded form is known: its length at the device's rate.
        const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format_) / 8) * channels_;
        clip.frequency = frequency_;
        clip.channels = channels_;
        // For 16-bit stereo at 44100 Hz, 705600 decoded bytes make 176400 frames, which is 4 s.
        clip.samples = frameBytes > 0 ? clip.chunk->alen / static_cast<Uint32>(frameBytes) : 0;
        clip.length = frequency_ > 0 ? static_cast<double>(clip.samples) / frequency_ : 0;
        return true;
    }

    void Release(ClipData& clip) override {
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
        if (clip.music) Mix_FreeMusic(clip.music);
        // Cleared so that ~ClipData does not free them a second time.
        clip.chunk = nullptr;
        clip.music = nullptr;
    }

    bool Start(Voice& voice) override {
        return voice.channel == AudioChannel::Music ? StartMusic(voice) : StartEffect(voice);
    }

    void Stop(Voice& voice) override {
        if (voice.channel == AudioChannel::Music) {
            // A voice that no longer owns the music channel must not halt the piece that took it
            // over.
            if (musicOwner_ != voice.id) return;
            Mix_HaltMusic();
            musicOwner_ = 0;
        } else if (Owns(voice)) {
            Mix_HaltChannel(voice.mixChannel);
            owners_[static_cast<std::size_t>(voice.mixChannel)] = 0;
        }
    }
    void Pause(Voice& voice) override {
        if (voice.channel == AudioChannel::Music) {
            if (musicOwner_ == voice.id) Mix_PauseMusic();
        } else if (Owns(voice)) {
            Mix_Pause(voice.mixChannel);
        }
    }
    void Resume(Voice& voice) override {
        if (voice.channel == AudioChannel::Music) {
            if (musicOwner_ == voice.id) Mix_ResumeMusic();
        } else if (Owns(voice)) {
            Mix_Resume(voice.mixChannel);
        }
    }
    void ApplyGain(Voice& voice) override {
        if (voice.channel == AudioChannel::Music) {
            if (musicOwner_ == voice.id) Mix_VolumeMusic(MixVolume(voice.gain));
        } else if (Owns(voice)) {
            Mix_Volume(voice.mixChannel, MixVolume(voice.gain));
        }
    }
    // Mix_PlayingMusic and Mix_Playing also count paused sound, so a held voice stays alive and
    // Update keeps it.
    bool Alive(const Voice& voice) const override {
        if (voice.channel == AudioChannel::Music) return musicOwner_ == voice.id && Mix_PlayingMusic() != 0;
        return Owns(voice) && Mix_Playing(voice.mixChannel) != 0;
    }

  private:
    // Channels are reused: if voice 5 ran out on channel 3 and voice 9 then got it, the id test
    // fails for voice 5, which can no longer stop, pause or turn down voice 9. A mixChannel of -1
    // means the voice was not started on a channel.
    bool Owns(const Voice& voice) const {
        return voice.mixChannel >= 0 && static_cast<std::size_t>(voice.mixChannel) < owners_.size() &&
               owners_[static_cast<std::size_t>(voice.mixChannel)] == voice.id;
    }

    // Mix_GroupAvailable(-1) gives a channel that is not playing, whatever owners_ says of it: a
    // voice that ran out leaves its id behind, and the next StartEffect overwrites it. A paused
    // channel counts as playing. The result is negative when no channel is to be had.
    int FreeChannel() {
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0 && static_cast<int>(owners_.size()) < kMostChannels) {
            const int count =
                Mix_AllocateChannels(std::min(kMostChannels, static_cast<int>(owners_.size()) * 2));
            // Sized by what the mixer granted, so that channel numbers stay valid indices into
            // owners_.
            owners_.resize(static_cast<std::size_t>(count), 0);
            channel = Mix_GroupAvailable(-1);
        }
        return channel;
    }

    static bool Decode(ClipData& clip) {
        // The chunk stays on the clip, so later and overlapping voices share one decoding.
        if (clip.chunk) return true;
        clip.chunk = Mix_LoadWAV(clip.file.string().c_str());
        if (!clip.chunk) log::Warn("Audio: cannot decode '{}': {}", clip.file.string(), Mix_GetError());
        return clip.chunk != nullptr;
    }

    bool StartEffect(Voice& voice) {
        if (!Decode(*voice.clip)) return false;
        const int channel = FreeChannel();
        if (channel < 0) {
            log::Warn("Audio: all {} channels are busy; '{}' is not played", owners_.size(),
                      voice.clip->name);
            return false;
        }
        // The volume is set before the first sample is mixed.
        Mix_Volume(channel, MixVolume(voice.gain));
        if (Mix_PlayChannel(channel, voice.clip->chunk, voice.loop ? -1 : 0) < 0) {
            log::Warn("Audio: cannot play '{}': {}", voice.clip->name, Mix_GetError());
            return false;
        }
        voice.mixChannel = channel;
        // Claimed only once the mixer has accepted the sound, so a failed start leaves the owner
        // table as it was.
        owners_[static_cast<std::size_t>(channel)] = voice.id;
        return true;
    }

    bool StartMusic(Voice& voice) {
        ClipData& clip = *voice.clip;
        if (!clip.music) clip.music = Mix_LoadMUS(clip.file.string().c_str());
        if (!clip.music) {
            log::Warn("Audio: cannot stream '{}': {}", clip.file.string(), Mix_GetError());
            return false;
        }
        Mix_VolumeMusic(MixVolume(voice.gain));
        if (Mix_PlayMusic(clip.music, voice.loop ? -1 : 0) < 0) {
            log::Warn("Audio: cannot play music '{}': {}", clip.name, Mix_GetError());
            return false;
        }
        musicOwner_ = voice.id;
        return true;
    }

    std::chrono::steady_clock::time_point start_;
    std::vector<std::uint32_t> owners_;  // the voice on each mixer channel
    std::uint32_t musicOwner_ = 0;
    int frequency_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeMixerDevice() {
    // Each failure path undoes the steps before it and returns null, on which AudioSystem::Init
    // falls back to the recording device.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warn("Audio: no audio device ({}); sounds are recorded, not played", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // Asks for stereo in buffers of 1024 frames, about 23 ms at 44100 Hz; the constructor reads
    // back what the mixer runs at.
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::Warn("Audio: cannot open the audio device ({}); sounds are recorded, not played",
                  Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<MixerDevice>();
}

}  // namespace zeph::engine::detail
