/*
 * Renders a recipe into 16-bit samples by summing its voices in a buffer of doubles and scaling
 * the sum once at the end. Free tones are mixed first; then each track note becomes a temporary
 * tone and takes the same path, where wave, optional filter, gain and envelope are multiplied in
 * sample by sample. One salt counter runs through tones and then tracks, so inserting or
 * reordering entries changes the noise of those after them.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zeph::tools {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// xorshift32: tiny and the same on every platform (std distributions are not).
class Noise {
  public:
    // A zero state would stay zero through the shifts and xors, so it is replaced.
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

  private:
    std::uint32_t state_;
};

// FNV-1a with the salt mixed into its starting value; reading bytes as unsigned gives the same
// hash whether or not char is signed.
std::uint32_t Hash(const std::string& text, std::uint32_t salt) {
    std::uint32_t h = 2166136261u ^ salt;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// With the default envelope and a length of 0.2 s, the release begins at 0.15 s from level 0.7,
// and at 0.175 s the level is 0.35.
double Level(const Envelope& e, double t, double length) {
    if (t < 0 || t >= length) return 0;
    // A release as long as the tone would leave no time to sound at all: the attack always plays.
    const double gateEnd = std::max(std::min(e.attack, length), length - e.release);
    // The strict comparisons also keep a zero attack or decay from being divided by.
    auto held = [&](double u) {
        if (u < e.attack) return u / e.attack;
        if (u < e.attack + e.decay) return 1 - (1 - e.sustain) * (u - e.attack) / e.decay;
        return e.sustain;
    };
    if (t < gateEnd) return held(t);
    // The release fades from the level actually reached, which may still be in the decay, so a
    // short note has no jump here.
    const double from = held(gateEnd);
    const double release = length - gateEnd;
    return release > 0 ? from * (1 - (t - gateEnd) / release) : 0;
}

double Shape(Wave wave, double phase) {  // phase in cycles
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTau * p);
        case Wave::Triangle:
            return p < 0.25 ? 4 * p : p < 0.75 ? 2 - 4 * p : 4 * p - 4;
        // Square and saw as their first harmonics: softer than the raw edges, and no aliasing.
        case Wave::Square:
            return (std::sin(kTau * p) + std::sin(3 * kTau * p) / 3 + std::sin(5 * kTau * p) / 5 +
                    std::sin(7 * kTau * p) / 7) *
                   0.9;
        case Wave::Saw:
            return (std::sin(kTau * p) - std::sin(2 * kTau * p) / 2 + std::sin(3 * kTau * p) / 3 -
                    std::sin(4 * kTau * p) / 4) *
                   0.7;
        case Wave::Organ:
            return (std::sin(kTau * p) + 0.5 * std::sin(2 * kTau * p) + 0.25 * std::sin(3 * kTau * p)) / 1.4;
        case Wave::Noise:
        case Wave::Kick:
            break;
    }
    return 0;
}

// Adds one tone into `mix` at `rate`.
void AddTone(std::vector<double>& mix, int rate, const Tone& tone, Noise& noise) {
    // Samples outside the clip are skipped without advancing phase, noise or filter, while the
    // envelope still follows the tone's own time.
    const auto first = static_cast<std::int64_t>(std::llround(tone.start * rate));
    const auto count = static_cast<std::int64_t>(std::llround(tone.length * rate));
    double phase = 0;
    // A state-variable band-pass, for the filtered noise.
    double low = 0;
    double band = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t at = first + i;
        if (at < 0 || at >= static_cast<std::int64_t>(mix.size())) continue;
        const double t = static_cast<double>(i) / rate;
        const double u = tone.length > 0 ? t / tone.length : 0;
        double freq = tone.freqEnd > 0 ? tone.freq * std::pow(tone.freqEnd / tone.freq, u) : tone.freq;
        if (tone.vibrato > 0) freq *= std::pow(2.0, tone.vibrato * std::sin(kTau * 5.5 * t) / 12);
        double sample = 0;
        if (tone.wave == Wave::Noise) {
            sample = noise.Next();
        } else if (tone.wave == Wave::Kick) {
            // A drum: a fast drop in pitch from `freq` to a low thump.
            sample = std::sin(kTau * phase);
            // This replaces any sweep or vibrato. From 150 Hz, the pitch is about 50 Hz after 0.1
            // s.
            freq = 45 + (tone.freq - 45) * std::exp(-t * 30);
        } else {
            sample = Shape(tone.wave, phase);
        }
        // Phase is accumulated, not computed as frequency times time, so a changing pitch stays
        // continuous.
        phase += freq / rate;
        if (tone.filter > 0) {
            const double centre =
                tone.filterEnd > 0 ? tone.filter * std::pow(tone.filterEnd / tone.filter, u) : tone.filter;
            // The cap at a sixth of the rate holds `f` to at most 1, keeping the filter stable.
            const double f = 2 * std::sin(std::numbers::pi * std::min(centre, rate / 6.0) / rate);
            const double damping = 0.7;
            low += f * band;
            const double high = sample - low - damping * band;
            band += f * high;
            sample = band;
        }
        mix[static_cast<std::size_t>(at)] += sample * tone.gain * Level(tone.env, t, tone.length);
    }
}

}  // namespace

double KeyFrequency(int key) {
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

std::int64_t SampleCount(const Recipe& recipe) {
    return static_cast<std::int64_t>(std::llround(recipe.length * recipe.rate));
}

std::vector<std::int16_t> Render(const Recipe& recipe) {
    std::vector<double> mix(static_cast<std::size_t>(std::max<std::int64_t>(0, SampleCount(recipe))), 0.0);
    std::uint32_t salt = 0;
    for (const Tone& tone : recipe.tones) {
        Noise noise(Hash(recipe.name, salt++));
        AddTone(mix, recipe.rate, tone, noise);
    }
    const double beat = 60.0 / recipe.bpm;
    for (const Track& track : recipe.tracks) {
        // One generator serves the whole track, so successive noise notes continue its sequence
        // instead of repeating the same burst.
        Noise noise(Hash(recipe.name, salt++));
        double at = track.start;
        for (const Note& note : track.notes) {
            if (note.key != kRest) {
                Tone tone;
                tone.wave = track.wave;
                tone.start = at * beat;
                tone.length = note.beats * beat;
                tone.freq = KeyFrequency(note.key);
                tone.gain = track.gain;
                tone.env = track.env;
                // Noise has no pitch of its own, so the key sets the centre of its band-pass.
                if (track.wave == Wave::Noise) tone.filter = tone.freq;
                AddTone(mix, recipe.rate, tone, noise);
            }
            // Rests advance the time too.
            at += note.beats;
        }
    }
    double loudest = 0;
    for (double s : mix) loudest = std::max(loudest, std::abs(s));
    // Gains matter only relative to each other, since the loudest sample always lands on the peak;
    // a silent mix stays at zero.
    const double scale = loudest > 0 ? recipe.peak * 32767.0 / loudest : 0;
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(std::lround(mix[i] * scale), -32767L, 32767L));
    return out;
}

}  // namespace zeph::tools
