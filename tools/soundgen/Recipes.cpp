// [SECTION] the engine gallery's effects   [SECTION] music
//
// Lengths are part of each clip's contract (callers time "once" sounds by them): change one only on
// purpose, and regenerate.

#include "Recipes.h"

namespace zeph::tools {
namespace {

// MIDI note numbers of the keys the tunes use.
enum Key : int {
    B4 = 71,
    C3 = 48,
    C5 = 72,
    D5 = 74,
    E4 = 64,
    E5 = 76,
    F4 = 65,
    Fs4 = 66,
    F5 = 77,
    G4 = 67,
    G5 = 79,
    A5 = 81,
    B5 = 83,
    C6 = 84,
    D6 = 86,
    E6 = 88,
    G6 = 91,
};

Tone Chime(Wave wave, double start, double length, int key, double gain, Envelope env) {
    Tone t;
    t.wave = wave;
    t.start = start;
    t.length = length;
    t.freq = KeyFrequency(key);
    t.gain = gain;
    t.env = env;
    return t;
}

std::vector<Recipe> Build() {
    std::vector<Recipe> all;

    // ---- [SECTION] the engine gallery's effects
    all.push_back({.name = "se/click",
                   .length = 0.06,
                   .tones = {{.wave = Wave::Sine,
                              .length = 0.05,
                              .freq = 1800,
                              .freqEnd = 1100,
                              .env = {0.001, 0.02, 0.2, 0.02}},
                             {.wave = Wave::Noise,
                              .length = 0.012,
                              .gain = 0.5,
                              .env = {0.0005, 0.005, 0.3, 0.005},
                              .filter = 5000}}});
    all.push_back({.name = "se/pop",
                   .length = 0.15,
                   .tones = {{.wave = Wave::Sine,
                              .length = 0.14,
                              .freq = 260,
                              .freqEnd = 820,
                              .env = {0.003, 0.06, 0.4, 0.06}},
                             {.wave = Wave::Triangle,
                              .length = 0.14,
                              .freq = 520,
                              .freqEnd = 1640,
                              .gain = 0.3,
                              .env = {0.003, 0.06, 0.4, 0.06}}}});
    all.push_back({.name = "se/coin",
                   .length = 0.35,
                   .tones = {Chime(Wave::Square, 0, 0.08, B5, 0.8, {0.002, 0.02, 0.8, 0.01}),
                             Chime(Wave::Square, 0.08, 0.27, E6, 0.8, {0.002, 0.05, 0.6, 0.17})}});
    all.push_back({.name = "se/whoosh",
                   .length = 0.4,
                   .tones = {{.wave = Wave::Noise,
                              .length = 0.4,
                              .env = {0.18, 0.05, 0.8, 0.17},
                              .filter = 300,
                              .filterEnd = 2500}}});
    {
        Recipe win{.name = "se/win", .length = 1.2};
        const int arpeggio[] = {C5, E5, G5, C6};
        for (int i = 0; i < 4; ++i)
            win.tones.push_back(
                Chime(Wave::Square, 0.09 * i, 0.12, arpeggio[i], 0.6, {0.002, 0.03, 0.7, 0.04}));
        for (int key : {C6, E6, G6})
            win.tones.push_back(Chime(Wave::Organ, 0.36, 0.84, key, 0.5, {0.01, 0.2, 0.6, 0.4}));
        all.push_back(std::move(win));
    }
    {
        Recipe lose{.name = "se/lose", .length = 1.2};
        const Envelope step{0.01, 0.05, 0.8, 0.08};
        lose.tones.push_back(Chime(Wave::Saw, 0.00, 0.28, G4, 0.7, step));
        lose.tones.push_back(Chime(Wave::Saw, 0.28, 0.28, Fs4, 0.7, step));
        lose.tones.push_back(Chime(Wave::Saw, 0.56, 0.28, F4, 0.7, step));
        Tone last = Chime(Wave::Saw, 0.84, 0.36, E4, 0.7, {0.01, 0.05, 0.8, 0.2});
        last.freqEnd = last.freq * 0.97;
        last.vibrato = 0.3;
        lose.tones.push_back(last);
        all.push_back(std::move(lose));
    }

    // ---- [SECTION] music
    // bgm/loop_a: eight bars at 160 beats a minute over C, Am, F, G twice; every voice ends inside the
    // last bar, so the loop joins at silence. 22.05 kHz keeps the file near half a megabyte.
    {
        constexpr double bpm = 160;
        Recipe loop{.name = "bgm/loop_a", .rate = 22050, .length = Bars(8, bpm), .bpm = bpm, .peak = 0.6};
        Track melody{.wave = Wave::Organ, .gain = 0.5, .env = {0.01, 0.08, 0.6, 0.06}};
        melody.notes = {
            {E5, .5}, {G5, .5}, {C6, 1},  {G5, .5}, {E5, .5},   {D5, .5},   {E5, .5},  // C
            {C5, 1},  {E5, .5}, {A5, .5}, {G5, 1},  {E5, 1},                           // Am
            {F5, .5}, {A5, .5}, {C6, 1},  {A5, .5}, {F5, .5},   {G5, 1},               // F
            {D5, .5}, {G5, .5}, {B5, 1},  {A5, .5}, {G5, .5},   {kRest, 1},            // G
            {E5, .5}, {G5, .5}, {C6, .5}, {D6, .5}, {E6, 1},    {C6, 1},               // C
            {A5, 1},  {G5, .5}, {E5, .5}, {C5, 1},  {E5, 1},                           // Am
            {F5, .5}, {E5, .5}, {D5, .5}, {C5, .5}, {A5, 1},    {F5, 1},               // F
            {G5, 1},  {D5, .5}, {B4, .5}, {D5, 1},  {kRest, 1},                        // G
        };
        Track bass{.wave = Wave::Triangle, .gain = 0.6, .env = {0.005, 0.1, 0.7, 0.05}};
        for (int pass = 0; pass < 2; ++pass)
            for (int root : {C3 - 12, C3 - 3, C3 - 7, C3 - 5})  // C2, A2, F2, G2
                for (int step : {0, 7, 12, 7}) bass.notes.push_back({root + step, 1});
        Track kick{.wave = Wave::Kick, .gain = 0.5, .env = {0.002, 0.2, 0, 0.05}};
        Track hats{.wave = Wave::Noise, .gain = 0.12, .env = {0.001, 0.04, 0, 0.01}};
        for (int bar = 0; bar < 8; ++bar) {
            kick.notes.insert(kick.notes.end(), {{50, 1}, {kRest, 1}, {50, 1}, {kRest, 1}});
            for (int beat = 0; beat < 4; ++beat)
                hats.notes.insert(hats.notes.end(), {{kRest, .5}, {120, .5}});
        }
        loop.tracks = {melody, bass, kick, hats};
        all.push_back(std::move(loop));
    }
    return all;
}

}  // namespace

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = Build();
    return recipes;
}

}  // namespace zeph::tools
