// The device of headless runs and tests: nothing is opened; a voice lives from its start until its clip's
// length has played (forever when it loops), on the engine's unscaled clock. AudioSystem keeps the record.

#include "engine/audio/internal/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace zeph::engine::detail {
namespace {

class RecordingDevice final : public AudioDevice {
  public:
    bool Recording() const override { return true; }
    double Now() const override { return Time::UnscaledNow(); }
    bool Load(ClipData& clip) override {
        if (clip.file.extension() != ".wav") {
            // Lengths come from the file, and SDL decodes only WAV without an open device.
            log::Warn("Audio: the recording device reads only WAV files; '{}' is left empty",
                      clip.file.string());
            return false;
        }
        return ReadWavLayout(clip);
    }
    void Release(ClipData&) override {}
    bool Start(Voice&) override { return true; }
    void Stop(Voice&) override {}
    void Pause(Voice&) override {}
    void Resume(Voice&) override {}
    void ApplyGain(Voice&) override {}
    bool Alive(const Voice& voice) const override {
        return voice.loop || voice.paused || Now() < voice.EndTime();
    }
};

}  // namespace

std::unique_ptr<AudioDevice> MakeRecordingDevice() {
    return std::make_unique<RecordingDevice>();
}

}  // namespace zeph::engine::detail
