#pragma once
// A sound loaded by name through AudioSystem::LoadClip: its name, length and sample layout, shared by every
// source that plays it. An empty clip (a name that was not found or could not be read) is valid to pass
// around; playing it does nothing.

#include <cstdint>
#include <memory>
#include <string>

namespace zeph::engine {

namespace detail {
struct ClipData;
}

class AudioClip {
  public:
    AudioClip() = default;
    explicit AudioClip(std::shared_ptr<detail::ClipData> data) : data_(std::move(data)) {}

    // False for the empty clip.
    [[nodiscard]] bool IsValid() const { return data_ != nullptr; }
    explicit operator bool() const { return IsValid(); }
    // The name it was loaded by ("se/click"); "" for the empty clip.
    [[nodiscard]] const std::string& Name() const;
    // Seconds, from the decoded sample count of the file; 0 for the empty clip.
    [[nodiscard]] double Length() const;
    // Sample frames in the file and their rate (the file's own rate, whatever the device converts to).
    [[nodiscard]] std::int64_t Samples() const;
    [[nodiscard]] int Frequency() const;
    [[nodiscard]] int Channels() const;

    friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.data_ == b.data_; }

    // For the audio system's own use.
    [[nodiscard]] const std::shared_ptr<detail::ClipData>& Data() const { return data_; }

  private:
    std::shared_ptr<detail::ClipData> data_;
};

}  // namespace zeph::engine
