#pragma once
// The sound generator's synthesiser: a recipe is a few tones (a wave, an optional sweep in pitch and in
// filter, an ADSR envelope) and note tracks in beats, mixed and scaled to a set peak. Every voice starts
// at phase zero from a silent envelope and ends inside its own length, so a clip starts and ends at
// silence; noise comes from a generator seeded by the recipe's name, so every run gives the same bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace zeph::tools {

enum class Wave { Sine, Triangle, Square, Saw, Organ, Noise, Kick };

// Levels from 0 to 1; the release is the last part of a voice's length, so a voice ends at silence.
struct Envelope {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.7;
    double release = 0.05;
};

struct Tone {
    Wave wave = Wave::Sine;
    double start = 0;   // seconds
    double length = 0;  // seconds, release included
    double freq = 440;
    double freqEnd = 0;  // 0: no sweep; else an exponential glide to it over the length
    double gain = 1;
    Envelope env;
    // A band-pass on the wave (used on noise): centre frequency from `filter` to `filterEnd`; 0 leaves
    // the wave unfiltered.
    double filter = 0;
    double filterEnd = 0;
    double vibrato = 0;  // depth in semitones, at 5.5 Hz
};

// One note in a track: a MIDI note number (69 is A4), or kRest; a length in beats.
struct Note {
    int key;
    double beats;
};
inline constexpr int kRest = -1;

struct Track {
    Wave wave = Wave::Sine;
    double gain = 1;
    Envelope env;
    double start = 0;  // beats
    std::vector<Note> notes;
};

struct Recipe {
    std::string name;  // path under assets/audio without the extension: "se/click"
    int rate = 44100;
    double length = 0;  // seconds; the clip has exactly round(length * rate) samples
    std::vector<Tone> tones;
    double bpm = 120;  // for the tracks
    std::vector<Track> tracks;
    double peak = 0.7;  // the loudest sample, as a fraction of full scale
};

// A length of whole bars of four beats, for loops that must repeat exactly.
inline constexpr double Bars(int bars, double bpm) {
    return bars * 4 * 60.0 / bpm;
}

[[nodiscard]] std::int64_t SampleCount(const Recipe& recipe);
// 16-bit mono samples.
[[nodiscard]] std::vector<std::int16_t> Render(const Recipe& recipe);
[[nodiscard]] double KeyFrequency(int key);

}  // namespace zeph::tools
