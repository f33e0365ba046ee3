// [SECTION] the engine gallery's effects   [SECTION] music   [SECTION] the game's effects
// [SECTION] the game's music
//
// Lengths are part of each clip's contract (callers time "once" sounds by them): change one only on
// purpose, and regenerate.

#include "Recipes.h"

#include <initializer_list>
#include <string>

namespace zeph::tools {
namespace {

// MIDI note numbers of the keys the tunes use.
enum Key : int {
    // Values count semitones, with C4 at 60 and an octave at 12, so C3 is 48, C5 is 72 and C6 is
    // 84. An interval is therefore plain addition: root + 7 is a fifth above, and C3 - 3 is the A
    // below C3. Fs4 is the semitone between F4 and G4.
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

// A tone of one steady pitch, given as a key number and turned into a frequency here. The end
// frequency, vibrato and filter stay at Tone's defaults, so a caller that wants a bend or a wobble
// sets those fields on the returned tone before adding it to a recipe.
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

// ---- helpers of the game's clips, which are mono 22.05 kHz to keep the shipped set small.
constexpr int kGameRate = 22050;

// Unlike Chime this takes frequencies rather than key numbers, and it sets both ends of the glide.
// Five doubles follow the wave, so two swapped arguments still compile: the order is start,
// length, start frequency, end frequency, gain.
Tone Sweep(Wave wave, double start, double length, double freq, double freqEnd, double gain, Envelope env) {
    Tone t;
    t.wave = wave;
    t.start = start;
    t.length = length;
    t.freq = freq;
    t.freqEnd = freqEnd;
    t.gain = gain;
    t.env = env;
    return t;
}

// Noise has no key or frequency here; its colour comes from the filter, which goes from `filter`
// to `filterEnd`. Passing the same value twice, as the short taps do with 6000 and 6000, keeps it
// in place.
Tone Hiss(double start, double length, double filter, double filterEnd, double gain, Envelope env) {
    Tone t;
    t.wave = Wave::Noise;
    t.start = start;
    t.length = length;
    t.gain = gain;
    t.env = env;
    t.filter = filter;
    t.filterEnd = filterEnd;
    return t;
}

// Notes `step` seconds apart, each ringing `ring` seconds.
void Arpeggio(Recipe& r, Wave wave, double start, double step, double ring, std::initializer_list<int> keys,
              double gain, Envelope env) {
    // Notes are appended after whatever the recipe already holds, so a call may follow an
    // assignment to r.tones but must not come before one, which would drop the notes. Notes
    // overlap when `ring` exceeds `step`. The last one ends at start + (count - 1) * step + ring,
    // a sum to check against the clip's length: six keys at 0.06 ringing 0.2 end at 0.5.
    double at = start;
    for (int key : keys) {
        r.tones.push_back(Chime(wave, at, ring, key, gain, env));
        at += step;
    }
}

// Adds the "se/" prefix and the game's sample rate, and leaves the tones empty for the caller to
// fill. The peak is 0.7 unless given; the two bomb clips ask for 0.8.
Recipe Game(std::string name, double length, double peak = 0.7) {
    return Recipe{.name = "se/" + std::move(name), .rate = kGameRate, .length = length, .peak = peak};
}

// These shapes are shared between clips, so changing one changes the sound of every clip that
// names it; a clip that needs its own shape writes the four numbers inline. The numbers fill
// Envelope's members in declaration order, without names to reveal a swap.
constexpr Envelope kPluck{0.002, 0.04, 0.5, 0.06};
constexpr Envelope kBell{0.002, 0.08, 0.4, 0.2};
constexpr Envelope kPad{0.02, 0.15, 0.7, 0.3};
constexpr Envelope kTap{0.0005, 0.01, 0.2, 0.02};
constexpr Envelope kBurst{0.001, 0.08, 0.3, 0.25};

// Appends to `all` and leaves the entries already there alone. Each block builds its own `r` and
// moves it into the list, so a clip can be edited, added or taken out without touching its
// neighbours.
void AddGameEffects(std::vector<Recipe>& all) {
    // ---- screens
    {
        Recipe r = Game("Click", 0.08);
        // Assigning a braced list replaces all the tones of the recipe. Clips that mix this with
        // push_back or Arpeggio therefore assign first and append afterwards.
        r.tones = {Sweep(Wave::Sine, 0, 0.07, 2200, 1300, 1, {0.001, 0.02, 0.2, 0.03}),
                   Hiss(0, 0.015, 6000, 6000, 0.4, kTap)};
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("button", 0.1);
        r.tones = {Sweep(Wave::Triangle, 0, 0.09, 900, 600, 1, {0.001, 0.03, 0.3, 0.04}),
                   Sweep(Wave::Sine, 0, 0.05, 1800, 1200, 0.4, kTap)};
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("exchange", 0.25);
        // Up, then back down between the same two frequencies. The second sweep starts at 0.11,
        // 0.01 s before the first ends, so there is no gap at the turn, and it ends at 0.11 + 0.14
        // = 0.25, the clip's length.
        r.tones = {Sweep(Wave::Triangle, 0, 0.12, 500, 900, 0.8, kPluck),
                   Sweep(Wave::Triangle, 0.11, 0.14, 900, 500, 0.8, kPluck)};
        all.push_back(std::move(r));
    }
    // ---- the board
    {
        Recipe r = Game("shootball", 0.22);
        r.tones = {Hiss(0, 0.22, 600, 3500, 0.8, {0.01, 0.05, 0.5, 0.12}),
                   Sweep(Wave::Sine, 0, 0.15, 300, 700, 0.5, kPluck)};
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("strikeball", 0.12);
        r.tones = {Sweep(Wave::Sine, 0, 0.11, 700, 350, 1, {0.0005, 0.03, 0.2, 0.05}),
                   Hiss(0, 0.03, 3000, 3000, 0.5, kTap)};
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("ballfall", 0.2);
        r.tones = {Sweep(Wave::Sine, 0, 0.18, 520, 260, 1, {0.001, 0.05, 0.3, 0.08})};
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("ballremove", 0.3);
        r.tones = {Sweep(Wave::Sine, 0, 0.28, 400, 1400, 0.9, {0.002, 0.08, 0.4, 0.12}),
                   Hiss(0, 0.12, 4000, 8000, 0.3, kTap)};
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("bomb", 0.7, 0.8);
        // The low thump ends at 0.6, while the noise over it lasts the whole 0.7 s with its filter
        // closing from 2500 to 200, so the tail is noise alone.
        Tone boom = Sweep(Wave::Kick, 0, 0.6, 120, 40, 1, {0.001, 0.2, 0.3, 0.3});
        r.tones = {boom, Hiss(0, 0.7, 2500, 200, 0.9, kBurst)};
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("flash", 0.45);
        r.tones = {Hiss(0, 0.45, 8000, 1500, 0.6, {0.001, 0.05, 0.4, 0.3}),
                   Sweep(Wave::Saw, 0, 0.3, 2400, 600, 0.4, kPluck)};
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("colouring", 0.5);
        // The last of the six notes starts at 5 * 0.06 = 0.3 and rings 0.2, which fills the 0.5 s
        // exactly. Another key, or a longer step or ring, would need a longer clip.
        Arpeggio(r, Wave::Sine, 0, 0.06, 0.2, {72, 76, 79, 84, 88, 91}, 0.7, kBell);
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("laser", 0.5);
        Tone zap = Sweep(Wave::Square, 0, 0.45, 1800, 220, 0.7, {0.002, 0.05, 0.6, 0.2});
        // Sweep has no vibrato parameter, so it is set here, and before the next line copies `zap`
        // into the list; a later change to `zap` would not reach the recipe.
        zap.vibrato = 0.5;
        // The saw starts and ends an octave above the square (3600 to 440 against 1800 to 220) but
        // gets there in 0.3 s instead of 0.45, so the two drift apart on the way down.
        r.tones = {zap, Sweep(Wave::Saw, 0, 0.3, 3600, 440, 0.25, kPluck)};
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("arrows", 0.4);
        // The second sweep enters at 0.15, before the first ends at 0.2, and stops at 0.35
        // together with the noise.
        r.tones = {Hiss(0, 0.35, 1200, 6000, 0.7, {0.01, 0.05, 0.5, 0.2}),
                   Sweep(Wave::Triangle, 0, 0.2, 600, 1500, 0.5, kPluck),
                   Sweep(Wave::Triangle, 0.15, 0.2, 800, 1800, 0.5, kPluck)};
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("flyitem", 0.5);
        r.tones = {Hiss(0, 0.5, 500, 2500, 0.6, {0.15, 0.05, 0.7, 0.25}),
                   Sweep(Wave::Sine, 0.1, 0.35, 900, 1500, 0.3, kBell)};
        all.push_back(std::move(r));
    }
    // ---- stars: rising a step with each star number
    for (int star = 0; star < 3; ++star) {
        Recipe r = Game("game_star_show" + std::to_string(star), 0.5);
        const int root = 79 + 2 * star;  // G5, A5, B5
        Arpeggio(r, Wave::Square, 0, 0.05, 0.3, {root, root + 5, root + 12}, 0.5, kBell);
        // Starts at 0.1, the moment of the third and highest note (2 * 0.05). If the arpeggio's
        // step changes, this start has to move with it.
        r.tones.push_back(Hiss(0.1, 0.35, 7000, 9000, 0.15, kBurst));
        all.push_back(std::move(r));
    }
    for (int star = 0; star < 3; ++star) {
        Recipe r = Game("clearing_star_show" + std::to_string(star), 0.6);
        const int root = 72 + 4 * star;  // C5, E5, G#5
        // Root, fifth, octave and the fifth above that: 72, 79, 84, 91 for star 0. There is no
        // third in it, so the chord is neither major nor minor on any of the three roots.
        Arpeggio(r, Wave::Organ, 0, 0.07, 0.4, {root, root + 7, root + 12, root + 19}, 0.5, kBell);
        all.push_back(std::move(r));
    }
    // ---- end of level and rewards
    {
        Recipe r = Game("gamewin", 1.6);
        Arpeggio(r, Wave::Square, 0, 0.1, 0.14, {72, 76, 79, 84, 79, 84}, 0.5, kPluck);
        // The three keys share one start and sound as a chord. It enters at 0.6, while the last
        // arpeggio note (0.5 to 0.64) still sounds, and ends with the clip at 1.6.
        for (int key : {84, 88, 91}) r.tones.push_back(Chime(Wave::Organ, 0.6, 1.0, key, 0.45, kPad));
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("gamefail", 1.6);
        const Envelope step{0.01, 0.05, 0.8, 0.1};
        // Step and ring are equal, so the notes join without overlapping: 0, 0.3 and 0.6, with the
        // last ending at 0.9, where the closing tone begins.
        Arpeggio(r, Wave::Triangle, 0, 0.3, 0.3, {67, 63, 60}, 0.7, step);
        Tone last = Chime(Wave::Saw, 0.9, 0.7, 55, 0.5, {0.01, 0.1, 0.7, 0.4});
        // Taken from the frequency Chime worked out, so it follows the key if that changes. A
        // factor of 0.94 bends the note down by slightly more than a semitone.
        last.freqEnd = last.freq * 0.94;
        last.vibrato = 0.4;
        r.tones.push_back(last);
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("level_win", 1.5);
        Arpeggio(r, Wave::Organ, 0, 0.12, 0.3, {67, 72, 76, 79}, 0.5, kPluck);
        // The chord enters at 0.5 under the last arpeggio note, which lasts from 0.36 to 0.66, and
        // holds to the clip's end at 1.5.
        for (int key : {79, 84, 88}) r.tones.push_back(Chime(Wave::Sine, 0.5, 1.0, key, 0.5, kPad));
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("win_emg", 1.0);
        // Eight bursts 0.1 s apart, each 0.15 s long, so neighbours overlap by 0.05. The filter's
        // starting point climbs from 5000 to 7800 while its end stays at 9000, so later bursts
        // begin brighter. The last ends at 0.85.
        for (int i = 0; i < 8; ++i)
            r.tones.push_back(Hiss(0.1 * i, 0.15, 5000 + 400 * i, 9000, 0.5, {0.001, 0.03, 0.2, 0.08}));
        // The step of 0.11 is deliberately unequal to the bursts' 0.1 in effect: the notes slide
        // against them, from halfway between two at 0.05 to level with one at 0.6.
        Arpeggio(r, Wave::Sine, 0.05, 0.11, 0.2, {84, 91, 88, 96, 91, 100}, 0.3, kBell);
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("receive_prop", 0.6);
        Arpeggio(r, Wave::Triangle, 0, 0.08, 0.25, {69, 73, 76, 81}, 0.6, kBell);
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("receive_reward", 0.9);
        Arpeggio(r, Wave::Square, 0, 0.09, 0.2, {76, 79, 84, 88}, 0.45, kPluck);
        // 0.36 is 4 * 0.09, the next step after the four notes, so this longer note lands in time
        // as the fifth and highest of the run.
        r.tones.push_back(Chime(Wave::Organ, 0.36, 0.5, 91, 0.45, kBell));
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("Congratulations", 1.4);
        Arpeggio(r, Wave::Organ, 0, 0.1, 0.25, {72, 77, 81, 84, 89}, 0.5, kPluck);
        for (int key : {84, 89, 93}) r.tones.push_back(Chime(Wave::Organ, 0.55, 0.85, key, 0.4, kPad));
        all.push_back(std::move(r));
    }
    {
        // Long enough for the last chime to ring out (0.41 s + 0.3 s).
        Recipe r = Game("openBox", 0.75);
        // This assignment has to stay ahead of the Arpeggio call below, which appends the chimes
        // to it.
        r.tones = {Sweep(Wave::Kick, 0, 0.15, 160, 60, 0.8, {0.001, 0.05, 0.3, 0.08}),
                   Hiss(0.05, 0.3, 800, 5000, 0.5, {0.02, 0.05, 0.5, 0.15})};
        Arpeggio(r, Wave::Sine, 0.2, 0.07, 0.3, {79, 84, 88, 91}, 0.4, kBell);
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("CoinFly", 0.8);
        // Odd steps take key 88 and even ones 83, giving 83, 88, 83, 88, 83, 88. These are B5 and
        // E6, the same two keys as the gallery's coin. The last note ends at 0.5 + 0.15 = 0.65.
        for (int i = 0; i < 6; ++i)
            r.tones.push_back(Chime(Wave::Square, 0.1 * i, 0.15, i % 2 ? 88 : 83, 0.35, kPluck));
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("MoneyFly", 0.8);
        // Bursts of 0.12 s start 0.13 s apart, so a gap of 0.01 s keeps them heard as separate
        // flicks.
        for (int i = 0; i < 5; ++i)
            r.tones.push_back(Hiss(0.13 * i, 0.12, 2500, 6000, 0.6, {0.002, 0.03, 0.3, 0.06}));
        // The last chime starts at 0.1 + 3 * 0.15 = 0.55 and rings 0.25, ending exactly at the
        // clip's 0.8 s.
        Arpeggio(r, Wave::Triangle, 0.1, 0.15, 0.25, {76, 81, 85, 88}, 0.35, kBell);
        all.push_back(std::move(r));
    }
    // ---- combo banners, brighter as the index grows
    for (int combo = 0; combo < 4; ++combo) {
        Recipe r = Game("combo_" + std::to_string(combo), 0.7);
        // The root goes up a whole tone per index, 72, 74, 76, 78, and the notes are offsets from
        // it, so all four banners play the same major chord at a higher pitch. The closing note,
        // root + 16, comes at 0.28, one step after the fourth note.
        const int root = 72 + 2 * combo;
        Arpeggio(r, Wave::Square, 0, 0.07, 0.18, {root, root + 4, root + 7, root + 12}, 0.45, kPluck);
        r.tones.push_back(Chime(Wave::Organ, 0.28, 0.4, root + 16, 0.4, kBell));
        all.push_back(std::move(r));
    }
    // ---- the second set's table
    {
        Recipe r = Game("game", 1.2);
        Arpeggio(r, Wave::Organ, 0, 0.15, 0.3, {60, 64, 67, 72, 67, 72}, 0.5, kPluck);
        // Six notes 0.15 apart put the next step at 0.9, where this one starts; it ends at 1.2
        // with the clip.
        r.tones.push_back(Chime(Wave::Organ, 0.9, 0.3, 76, 0.4, kBell));
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("colliderWall", 0.1);
        r.tones = {Sweep(Wave::Triangle, 0, 0.09, 300, 220, 1, {0.0005, 0.02, 0.2, 0.05}),
                   Hiss(0, 0.02, 1500, 1500, 0.4, kTap)};
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("colliderBall", 0.12);
        r.tones = {Sweep(Wave::Sine, 0, 0.11, 1100, 800, 1, {0.0005, 0.03, 0.2, 0.05})};
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("drop", 0.25);
        r.tones = {Sweep(Wave::Sine, 0, 0.22, 900, 180, 1, {0.002, 0.05, 0.4, 0.1})};
        all.push_back(std::move(r));
    }
    // Index 0 sweeps 500 to 1600 in a clip of 0.3 s, index 1 sweeps 700 to 2000 in one of 0.35.
    // The tones last equally long in both, so the extra 0.05 s is quiet time at the end.
    for (int i = 0; i < 2; ++i) {
        Recipe r = Game("eliminate_" + std::to_string(i), 0.3 + 0.05 * i);
        r.tones = {Sweep(Wave::Triangle, 0, 0.25, 500 + 200 * i, 1600 + 400 * i, 0.8, kPluck),
                   Hiss(0, 0.1, 5000, 9000, 0.3, kTap)};
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("prop_coinBall", 0.5);
        Arpeggio(r, Wave::Square, 0, 0.06, 0.2, {83, 88, 95}, 0.45, kPluck);
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("prop_eliminate", 0.5);
        r.tones = {Sweep(Wave::Saw, 0, 0.45, 200, 1200, 0.5, {0.01, 0.1, 0.5, 0.2}),
                   Hiss(0.1, 0.35, 3000, 8000, 0.4, kBurst)};
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("prop_vibrate", 0.5);
        Tone buzz = Chime(Wave::Square, 0, 0.45, 45, 0.6, {0.01, 0.05, 0.8, 0.1});
        // The strongest vibrato in these recipes, the others being 0.5 or less; on a low square
        // note it makes the buzz.
        buzz.vibrato = 2;
        r.tones = {buzz};
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("prop_rainball", 0.8);
        // The keys look scattered but are fixed, so the clip comes out the same at each run: (i *
        // 5) % 17 gives 0, 5, 10, 15, 3, 8, 13, 1, 6, 11, hence keys 96, 91, 86, 81, 93 and so on.
        // As 5 and 17 share no factor, none of the ten repeats.
        for (int i = 0; i < 10; ++i)
            r.tones.push_back(Chime(Wave::Sine, 0.07 * i, 0.12, 96 - (i * 5) % 17, 0.35, kTap));
        all.push_back(std::move(r));
    }
    {
        Recipe r = Game("prop_bombball", 0.7, 0.8);
        // A falling whistle, then the blast: thump and noise both enter at 0.15, under the
        // whistle's last 0.05 s, and the noise ends with the clip at 0.7.
        r.tones = {Sweep(Wave::Sine, 0, 0.2, 1500, 500, 0.4, kPluck),
                   Sweep(Wave::Kick, 0.15, 0.5, 110, 40, 1, {0.001, 0.2, 0.3, 0.2}),
                   Hiss(0.15, 0.55, 2000, 250, 0.8, kBurst)};
        all.push_back(std::move(r));
    }
    // Counted from 1, unlike the combo_ clips, and the number goes into the clip's name. Roots run
    // from 67 for the first to 81 for the eighth, a whole tone apart.
    for (int combo = 1; combo <= 8; ++combo) {
        Recipe r = Game("Sfx_Combo_" + std::to_string(combo), 0.5);
        const int root = 65 + 2 * combo;
        Arpeggio(r, Wave::Triangle, 0, 0.05, 0.2, {root, root + 7, root + 12}, 0.6, kPluck);
        r.tones.push_back(Hiss(0, 0.08, 6000, 9000, 0.2, kTap));
        all.push_back(std::move(r));
    }
}

// A looping tune of eight bars: every voice ends inside the last bar, so the loop joins at silence.
Recipe MusicLoop(std::string name, double bpm, std::vector<Note> melody, std::initializer_list<int> roots,
                 Wave lead) {
    // The length is a fixed eight bars whatever the notes say, so the melody and the roots must
    // fill it themselves: 32 beats of melody and four roots.
    Recipe loop{
        .name = "bgm/" + std::move(name), .rate = kGameRate, .length = Bars(8, bpm), .bpm = bpm, .peak = 0.6};
    Track tune{.wave = lead, .gain = 0.5, .env = {0.01, 0.08, 0.6, 0.06}};
    tune.notes = std::move(melody);
    // Two passes over four roots with four one-beat notes each make 2 * 4 * 4 = 32 beats, one root
    // to a bar. The pattern is root, fifth, octave, fifth; without a third it suits major and
    // minor chords alike, so a root is all that a bar's chord needs here.
    Track bass{.wave = Wave::Triangle, .gain = 0.6, .env = {0.005, 0.1, 0.7, 0.05}};
    for (int pass = 0; pass < 2; ++pass)
        for (int root : roots)
            for (int step : {0, 7, 12, 7}) bass.notes.push_back({root + step, 1});
    Track kick{.wave = Wave::Kick, .gain = 0.45, .env = {0.002, 0.2, 0, 0.05}};
    Track hats{.wave = Wave::Noise, .gain = 0.1, .env = {0.001, 0.04, 0, 0.01}};
    // The kick falls on the first and third beat of a bar. Each beat of the hats is half a rest
    // and half a hit, which puts the hits between the beats. Rests carry the time, so both voices
    // also add up to 32 beats.
    for (int bar = 0; bar < 8; ++bar) {
        kick.notes.insert(kick.notes.end(), {{50, 1}, {kRest, 1}, {50, 1}, {kRest, 1}});
        for (int beat = 0; beat < 4; ++beat) hats.notes.insert(hats.notes.end(), {{kRest, .5}, {120, .5}});
    }
    // The braced list copies the tracks, so their notes have to be complete by this point.
    loop.tracks = {tune, bass, kick, hats};
    return loop;
}

// Each row of a melody is one bar and its lengths add up to 4; a changed note has to give back the
// time it takes, or all that follows shifts against the bass and drums. The four roots are the
// chords of the first four bars and repeat for the last four. They are written an octave up and
// lowered by 12: 38 - 12 = 26.
void AddGameMusic(std::vector<Recipe>& all) {
    // gamebgm: brisk, in D major over D, Bm, G, A; the last beat rests so the loop joins at silence.
    all.push_back(MusicLoop("gamebgm", 150,
                            {
                                {74, .5}, {78, .5}, {81, 1},  {78, .5}, {76, .5},   {74, 1},     // D
                                {71, 1},  {74, .5}, {78, .5}, {76, 1},  {74, 1},                 // Bm
                                {79, .5}, {83, .5}, {86, 1},  {83, .5}, {79, .5},   {81, 1},     // G
                                {76, .5}, {81, .5}, {85, 1},  {83, .5}, {81, .5},   {kRest, 1},  // A
                                {74, .5}, {78, .5}, {81, .5}, {83, .5}, {86, 1},    {81, 1},     // D
                                {78, 1},  {76, .5}, {74, .5}, {71, 1},  {74, 1},                 // Bm
                                {79, .5}, {78, .5}, {76, .5}, {74, .5}, {83, 1},    {79, 1},     // G
                                {81, 1},  {76, .5}, {73, .5}, {76, 1},  {kRest, 1},              // A
                            },
                            {38 - 12, 35 - 12, 43 - 12, 45 - 12}, Wave::Square));
    // homebgm: calmer, in F major over F, Dm, Bb, C, with a softer lead.
    all.push_back(MusicLoop("homebgm", 112,
                            {
                                {77, 1}, {81, 1}, {84, 2},                 // F
                                {81, 1}, {77, 1}, {74, 2},                 // Dm
                                {82, 1}, {77, 1}, {74, 1},    {77, 1},     // Bb
                                {79, 2}, {76, 1}, {kRest, 1},              // C
                                {77, 1}, {81, 1}, {84, 1},    {86, 1},     // F
                                {84, 1}, {81, 1}, {77, 2},                 // Dm
                                {82, 1}, {81, 1}, {79, 1},    {77, 1},     // Bb
                                {76, 1}, {79, 1}, {77, 1},    {kRest, 1},  // C
                            },
                            {41 - 12, 38 - 12, 46 - 12, 48 - 12}, Wave::Organ));
}

// Puts the list together in a fixed order: gallery effects, the gallery's loop, the game's
// effects, the game's music.
std::vector<Recipe> Build() {
    std::vector<Recipe> all;

    // ---- the engine gallery's effects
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
    // Both tones have the same length and envelope, and the triangle runs at twice the sine's
    // frequency at both ends (520 to 1640 against 260 to 820), so it stays an octave above as a
    // quieter overtone.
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
    // The second note starts at 0.08, where the first ends, and lasts 0.27, which closes the clip
    // at 0.35.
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
        // Notes start 0.09 apart and ring 0.12, so they overlap a little. The chord below starts
        // at 0.36 = 4 * 0.09, in step with them, and its 0.84 s reach the clip's end at 1.2.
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
        // Four notes going down by semitones, G4 to E4, each starting where the one before ends.
        // The last starts at 0.84 and takes the remaining 0.36 s.
        lose.tones.push_back(Chime(Wave::Saw, 0.00, 0.28, G4, 0.7, step));
        lose.tones.push_back(Chime(Wave::Saw, 0.28, 0.28, Fs4, 0.7, step));
        lose.tones.push_back(Chime(Wave::Saw, 0.56, 0.28, F4, 0.7, step));
        Tone last = Chime(Wave::Saw, 0.84, 0.36, E4, 0.7, {0.01, 0.05, 0.8, 0.2});
        // Bends the last note down by about half a semitone, continuing the fall. It must come
        // after Chime, which sets `freq`.
        last.freqEnd = last.freq * 0.97;
        last.vibrato = 0.3;
        lose.tones.push_back(last);
        all.push_back(std::move(lose));
    }

    // ---- music
    // bgm/loop_a: eight bars at 160 beats a minute over C, Am, F, G twice; every voice ends inside the
    // last bar, so the loop joins at silence. 22.05 kHz keeps the file near half a megabyte.
    {
        // One constant feeds both the length and the recipe's own bpm; they have to agree for the
        // 32 beats of notes to fill the eight bars.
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
        // The same bass pattern as in MusicLoop: one root per bar, played twice through. The roots
        // are 36, 45, 41 and 43, so the first bar is 36, 43, 48, 43.
        for (int pass = 0; pass < 2; ++pass)
            for (int root : {C3 - 12, C3 - 3, C3 - 7, C3 - 5})  // C2, A2, F2, G2
                for (int step : {0, 7, 12, 7}) bass.notes.push_back({root + step, 1});
        Track kick{.wave = Wave::Kick, .gain = 0.5, .env = {0.002, 0.2, 0, 0.05}};
        Track hats{.wave = Wave::Noise, .gain = 0.12, .env = {0.001, 0.04, 0, 0.01}};
        // Kick and hats follow MusicLoop's rhythm with slightly higher gains, and they too must
        // fill 32 beats.
        for (int bar = 0; bar < 8; ++bar) {
            kick.notes.insert(kick.notes.end(), {{50, 1}, {kRest, 1}, {50, 1}, {kRest, 1}});
            for (int beat = 0; beat < 4; ++beat)
                hats.notes.insert(hats.notes.end(), {{kRest, .5}, {120, .5}});
        }
        loop.tracks = {melody, bass, kick, hats};
        all.push_back(std::move(loop));
    }

    // ---- the game's effects
    AddGameEffects(all);
    // ---- the game's music
    AddGameMusic(all);
    return all;
}

}  // namespace

// The list is built on the first call and kept until the program ends, so later calls cost nothing
// and the returned reference, and pointers to its entries, stay valid. It is const: a clip is
// changed in the builders above, not by callers.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = Build();
    return recipes;
}

}  // namespace zeph::tools
