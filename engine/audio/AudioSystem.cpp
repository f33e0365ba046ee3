// [SECTION] state   [SECTION] voices   [SECTION] system   [SECTION] sources
//
// Voices live here, in one small list, whatever device plays them: a device only starts, holds and ends
// what it is told and says whether a voice is still sounding. The recording device's log is kept here
// too, because only this side knows volumes, sources and the engine frame.

#include "engine/audio/AudioSystem.h"

#include "engine/audio/internal/AudioDevice.h"
#include "engine/audio/internal/SourceVoices.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace zeph::engine {
namespace {

using detail::ClipData;
using detail::Voice;

// ---- state

struct AudioState {
    std::unique_ptr<detail::AudioDevice> device;
    bool initialized = false;
    // Raised by Init and by Shutdown, so a clip stamped with an older number is known to hold no
    // form for the current device.
    std::uint32_t generation = 0;
    std::unordered_map<std::string, std::shared_ptr<ClipData>> cache;
    std::vector<std::weak_ptr<ClipData>> loaded;  // every clip with a device form, for Shutdown
    std::vector<Voice> voices;
    // Voice and source ids count from 1, which leaves 0 free to mean no voice or, in
    // Voice::source, the music channel.
    std::uint32_t nextVoice = 1;
    std::uint32_t nextSource = 1;
    std::uint32_t musicVoice = 0;
    float musicVolume = 1;
    bool musicMute = false;
    float effectsVolume = 1;
    bool mute = false;
    std::vector<PlayRecord> records;
};

// Never destroyed: sources that outlive main's statics still end their voices safely.
AudioState& State() {
    static AudioState* state = new AudioState;
    return *state;
}

float SaneVolume(float volume, const char* what) {
    if (std::isnan(volume)) {
        log::Warn("AudioSystem: {} is not a number; 0 is used", what);
        return 0;
    }
    return std::clamp(volume, 0.0f, 1.0f);
}

// Sounds started before Init still go somewhere testable.
AudioState& Ready() {
    AudioState& s = State();
    if (!s.initialized) {
        log::Warn("AudioSystem: used before Init; the recording device is started");
        AudioSystem::Init(true);
    }
    return s;
}

// ---- voices

float GainOf(const AudioState& s, const Voice& v) {
    if (s.mute || v.mute) return 0;
    if (v.channel == AudioChannel::Music) return std::clamp(v.volume, 0.0f, 1.0f);
    // The clamp comes before the master volume, so a loud one-shot still follows it: volume 0.5 at
    // scale 3 clamps from 1.5 to 1, and an effects volume of 0.5 then gives 0.5, where clamping
    // last would give 0.75.
    return std::clamp(v.volume * v.scale, 0.0f, 1.0f) * s.effectsVolume;
}

void ApplyGain(AudioState& s, Voice& v) {
    const float gain = GainOf(s, v);
    if (gain == v.gain) return;
    // Stored before the device is called, since the mixer device reads the level from the voice.
    v.gain = gain;
    s.device->ApplyGain(v);
    if (v.record < s.records.size()) s.records[v.record].gain = gain;
}

void ApplyAllGains(AudioState& s) {
    for (Voice& v : s.voices) ApplyGain(s, v);
}

// Writes the end of a voice that is leaving the list. A voice asked to stop after it already ran out
// ended by itself, at its own end time.
void Finish(AudioState& s, Voice& v, bool cut) {
    // Asked before Stop, since after a Stop the mixer device reports the voice as not alive and a
    // cut would look like a natural end.
    const bool ranOut = !s.device->Alive(v);
    if (!ranOut) s.device->Stop(v);
    if (v.record < s.records.size()) {
        PlayRecord& r = s.records[v.record];
        r.stopped = !ranOut && cut;
        // On the recording device, a 2 s clip started at 10 and found finished at 12.01 is written
        // down as ending at 12; stopFrame is still the frame that noticed it.
        r.stopTime = ranOut && s.device->Recording() ? v.EndTime() : s.device->Now();
        r.stopFrame = Time::FrameCount();
    }
    if (s.musicVoice == v.id) s.musicVoice = 0;
}

template <class Pred>
void FinishWhere(AudioState& s, Pred pred, bool cut) {
    // In place and in order: a stable partition takes a buffer from the heap, every frame a voice plays.
    auto out = s.voices.begin();
    // With voices A, B, C and only B matching, A stays, B is finished, C moves into B's slot and
    // the last slot is erased. A Voice pointer taken earlier may then point at another voice or
    // past the end.
    for (auto it = s.voices.begin(); it != s.voices.end(); ++it) {
        if (pred(*it)) {
            Finish(s, *it, cut);
            continue;
        }
        if (out != it) *out = std::move(*it);
        ++out;
    }
    s.voices.erase(out, s.voices.end());
}

Voice* FindVoice(AudioState& s, std::uint32_t id) {
    if (id == 0) return nullptr;
    for (Voice& v : s.voices)
        if (v.id == id) return &v;
    return nullptr;
}

// The clip's device form, made again when the clip was loaded for an earlier device.
bool Prepared(AudioState& s, const std::shared_ptr<ClipData>& clip) {
    if (clip->generation != s.generation) {
        // Stamped before the attempt, so a clip that fails is not read again at each play on the
        // same device.
        clip->generation = s.generation;
        clip->usable = s.device->Load(*clip);
        if (clip->usable) s.loaded.push_back(clip);
    }
    return clip->usable;
}

bool Start(AudioState& s, Voice v) {
    if (!v.clip || !Prepared(s, v.clip)) return false;
    v.id = s.nextVoice++;
    v.startTime = s.device->Now();
    // Worked out before the device starts the voice, because the mixer device takes its opening
    // level from it.
    v.gain = GainOf(s, v);
    if (!s.device->Start(v)) return false;
    if (s.device->Recording()) {
        PlayRecord r;
        r.clip = v.clip->name;
        r.channel = v.channel;
        r.oneShot = v.oneShot;
        r.volume = v.volume * v.scale;
        r.gain = v.gain;
        r.pitch = v.pitch;
        r.loop = v.loop;
        r.startTime = v.startTime;
        r.startFrame = Time::FrameCount();
        // The index is the size before the push, and it stays right because records are only
        // appended or cleared as a whole.
        v.record = s.records.size();
        s.records.push_back(std::move(r));
    }
    if (v.channel == AudioChannel::Music) s.musicVoice = v.id;
    s.voices.push_back(std::move(v));
    return true;
}

void PauseVoice(AudioState& s, Voice& v) {
    // A voice that has run out but is still listed until the next Update is not marked paused, so
    // Play will not try to resume it instead of starting the clip.
    if (v.paused || !s.device->Alive(v)) return;
    v.pausedAt = s.device->Now();
    v.paused = true;
    s.device->Pause(v);
}

void ResumeVoice(AudioState& s, Voice& v) {
    if (!v.paused) return;
    // Started at 10, held at 12 and resumed at 15, a voice gets a pausedTotal of 3: at 16 it has
    // played 16 - 10 - 3 = 3 s, and its EndTime lies 3 s later.
    v.pausedTotal += s.device->Now() - v.pausedAt;
    v.paused = false;
    s.device->Resume(v);
}

bool Sounding(const AudioState& s, const Voice& v) {
    return !v.paused && s.device->Alive(v);
}

double Position(const AudioState& s, const Voice& v) {
    if (!s.device->Alive(v)) return 0;
    const double elapsed = std::max(0.0, v.Elapsed(s.device->Now()));
    const double length = v.clip->length;
    if (length <= 0) return 0;
    // 7.5 s into a looping 3 s clip gives 1.5; without the loop the result stops at 3.
    return v.loop ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

}  // namespace

// ---- system

void AudioSystem::Init(bool headless) {
    AudioState& s = State();
    // Shutdown empties the voice list first, so no voice is left holding an index into the records
    // cleared next.
    if (s.initialized) Shutdown();
    s.records.clear();
    s.device = headless ? nullptr : detail::MakeMixerDevice();  // the mixer logs its own failure
    if (!s.device) s.device = detail::MakeRecordingDevice();
    ++s.generation;
    s.musicVolume = 1;
    s.musicMute = false;
    s.effectsVolume = 1;
    s.mute = false;
    s.initialized = true;
}

void AudioSystem::Shutdown() {
    AudioState& s = State();
    if (!s.initialized) return;
    // The order matters: voices end and clips are released while the device still exists, and the
    // device goes last. The mixer device's Release empties the clip's handles, so an AudioClip
    // still held elsewhere has nothing left to free.
    FinishWhere(
        s, [](const Voice&) { return true; }, true);
    for (const auto& weak : s.loaded)
        if (auto clip = weak.lock()) s.device->Release(*clip);
    s.loaded.clear();
    s.cache.clear();
    s.device.reset();
    ++s.generation;
    s.initialized = false;
}

bool AudioSystem::IsInitialized() {
    return State().initialized;
}
bool AudioSystem::IsRecording() {
    return State().initialized && State().device->Recording();
}

void AudioSystem::Update() {
    AudioState& s = State();
    if (!s.initialized) return;
    FinishWhere(
        s, [&](const Voice& v) { return !s.device->Alive(v); }, false);
    std::erase_if(s.loaded, [](const std::weak_ptr<ClipData>& w) { return w.expired(); });
}

AudioClip AudioSystem::LoadClip(std::string_view name) {
    AudioState& s = Ready();
    // Both "se/click" and "audio/se/click" become the key "audio/se/click" and share one clip,
    // which keeps the name it was first loaded by.
    std::string path = name.starts_with("audio/") ? std::string(name) : "audio/" + std::string(name);
    if (auto it = s.cache.find(path); it != s.cache.end()) return AudioClip(it->second);
    const auto file = Resources::Find(path, {".wav", ".ogg"});
    if (!file) {
        log::Warn("AudioSystem: no clip '{}' under '{}'", name, (Resources::Root() / "audio").string());
        return {};
    }
    auto clip = std::make_shared<ClipData>();
    clip->name = std::string(name);
    clip->file = *file;
    clip->generation = s.generation;
    // A failed clip is not cached, so the next request for the name tries the file again.
    if (!s.device->Load(*clip)) return {};  // the device logged why
    clip->usable = true;
    s.loaded.push_back(clip);
    s.cache.emplace(std::move(path), clip);
    return AudioClip(std::move(clip));
}

// Clips that nothing else holds are freed here. One still held lives on, but loading its name
// again makes a second ClipData, and the two AudioClips compare unequal.
void AudioSystem::UnloadAll() {
    State().cache.clear();
}

void AudioSystem::PlayMusic(const AudioClip& clip, bool loop, float volume) {
    AudioState& s = Ready();
    const float sane = SaneVolume(volume, "music volume");
    if (Voice* old = FindVoice(s, s.musicVoice)) {
        // Copied out because old points into the list that FinishWhere is about to rearrange.
        const std::uint32_t id = old->id;
        FinishWhere(
            s, [id](const Voice& v) { return v.id == id; }, true);
    }
    s.musicVolume = sane;
    Voice v;
    v.clip = clip.Data();
    v.channel = AudioChannel::Music;
    v.volume = s.musicVolume;
    v.mute = s.musicMute;
    v.loop = loop;
    Start(s, std::move(v));
}

void AudioSystem::StopMusic() {
    AudioState& s = State();
    if (!s.initialized || s.musicVoice == 0) return;
    const std::uint32_t id = s.musicVoice;
    FinishWhere(
        s, [id](const Voice& v) { return v.id == id; }, true);
}

void AudioSystem::PauseMusic() {
    AudioState& s = State();
    if (Voice* v = s.initialized ? FindVoice(s, s.musicVoice) : nullptr) PauseVoice(s, *v);
}

void AudioSystem::ResumeMusic() {
    AudioState& s = State();
    if (Voice* v = s.initialized ? FindVoice(s, s.musicVoice) : nullptr) ResumeVoice(s, *v);
}

bool AudioSystem::IsMusicPlaying() {
    AudioState& s = State();
    const Voice* v = s.initialized ? FindVoice(s, s.musicVoice) : nullptr;
    return v && Sounding(s, *v);
}

AudioClip AudioSystem::MusicClip() {
    AudioState& s = State();
    const Voice* v = s.initialized ? FindVoice(s, s.musicVoice) : nullptr;
    // A piece that ran out stays listed until the next Update, so finding the voice is not enough.
    return v && s.device->Alive(*v) ? AudioClip(v->clip) : AudioClip();
}

double AudioSystem::MusicTime() {
    AudioState& s = State();
    const Voice* v = s.initialized ? FindVoice(s, s.musicVoice) : nullptr;
    return v ? Position(s, *v) : 0;
}

void AudioSystem::SetMusicVolume(float volume) {
    AudioState& s = State();
    // Kept even when no piece plays, but the next PlayMusic replaces it with its own volume
    // argument; musicMute carries over from piece to piece.
    s.musicVolume = SaneVolume(volume, "music volume");
    if (Voice* v = s.initialized ? FindVoice(s, s.musicVoice) : nullptr) {
        v->volume = s.musicVolume;
        ApplyGain(s, *v);
    }
}

float AudioSystem::MusicVolume() {
    return State().musicVolume;
}

void AudioSystem::SetMusicMute(bool mute) {
    AudioState& s = State();
    s.musicMute = mute;
    if (Voice* v = s.initialized ? FindVoice(s, s.musicVoice) : nullptr) {
        v->mute = mute;
        ApplyGain(s, *v);
    }
}

bool AudioSystem::MusicMuted() {
    return State().musicMute;
}

void AudioSystem::SetEffectsVolume(float volume) {
    AudioState& s = State();
    s.effectsVolume = SaneVolume(volume, "effects volume");
    if (s.initialized) ApplyAllGains(s);
}

float AudioSystem::EffectsVolume() {
    return State().effectsVolume;
}

void AudioSystem::SetMute(bool mute) {
    AudioState& s = State();
    s.mute = mute;
    if (s.initialized) ApplyAllGains(s);
}

bool AudioSystem::Muted() {
    return State().mute;
}

// Returns a copy, so the caller's list does not change as sounds end later.
std::vector<PlayRecord> AudioSystem::Recorded() {
    return State().records;
}

void AudioSystem::ClearRecorded() {
    AudioState& s = State();
    s.records.clear();
    // Without this, a voice still playing would write its end into whichever new entry took its
    // old index.
    for (Voice& v : s.voices) v.record = static_cast<std::size_t>(-1);
}

// ---- sources

namespace detail {

// Goes through State, not Ready, so constructing a source does not by itself start a device.
std::uint32_t NewSourceId() {
    return State().nextSource++;
}

void SourcePlay(std::uint32_t source, const AudioSourceDef& def) {
    if (!def.clip) return;
    AudioState& s = Ready();
    // Looked at before the old clip is cut, because a paused source resumes its voices and starts
    // nothing; a clip set in the meantime waits for a later Play.
    if (SourcePaused(source)) {
        for (Voice& v : s.voices)
            if (v.source == source) ResumeVoice(s, v);
        return;
    }
    FinishWhere(
        s, [source](const Voice& v) { return v.source == source && !v.oneShot; }, true);
    Voice v;
    v.source = source;
    v.clip = def.clip.Data();
    v.volume = def.volume;
    v.mute = def.mute;
    v.pitch = def.pitch;
    v.loop = def.loop;
    Start(s, std::move(v));
}

void SourcePlayOneShot(std::uint32_t source, const AudioSourceDef& def, const AudioClip& clip, float scale) {
    if (!clip) return;
    AudioState& s = Ready();
    Voice v;
    v.source = source;
    v.clip = clip.Data();
    v.oneShot = true;
    v.volume = def.volume;
    v.scale = scale;
    v.mute = def.mute;
    v.pitch = def.pitch;
    Start(s, std::move(v));
}

void SourceStop(std::uint32_t source) {
    AudioState& s = State();
    if (s.initialized)
        FinishWhere(
            s, [source](const Voice& v) { return v.source == source; }, true);
}

void SourcePause(std::uint32_t source) {
    AudioState& s = State();
    if (!s.initialized) return;
    for (Voice& v : s.voices)
        if (v.source == source) PauseVoice(s, v);
}

// One-shots are changed as well and keep their own scale: with the effects volume at 1, one
// started at scale 0.5 drops from 0.5 to 0.2 when the source goes from 1 to 0.4.
void SourceSetGain(std::uint32_t source, float volume, bool mute) {
    AudioState& s = State();
    if (!s.initialized) return;
    for (Voice& v : s.voices) {
        if (v.source != source) continue;
        v.volume = volume;
        v.mute = mute;
        ApplyGain(s, v);
    }
}

bool SourcePlaying(std::uint32_t source) {
    AudioState& s = State();
    if (!s.initialized) return false;
    return std::any_of(s.voices.begin(), s.voices.end(),
                       [&](const Voice& v) { return v.source == source && Sounding(s, v); });
}

bool SourcePaused(std::uint32_t source) {
    AudioState& s = State();
    if (!s.initialized) return false;
    return std::any_of(s.voices.begin(), s.voices.end(),
                       [&](const Voice& v) { return v.source == source && v.paused; });
}

double SourceTime(std::uint32_t source) {
    AudioState& s = State();
    if (!s.initialized) return 0;
    // At most one voice per source is not a one-shot, since SourcePlay ends the old clip before
    // starting another, so the first match is the answer.
    for (const Voice& v : s.voices)
        if (v.source == source && !v.oneShot) return Position(s, v);
    return 0;
}

}  // namespace detail
}  // namespace zeph::engine
