// Character voices: short formant-synthesised phrases, one timbre per character.
#include <map>

#include "SfxParts.h"

using namespace dsp;
using voice::Segment;
using voice::Speaker;

namespace sfx {
namespace {
// The two presets differ in every value except the seed, which the caller supplies so that each
// phrase can have its own.
Speaker Hero(bool female, uint64_t seed) {
    return female ? Speaker{240, 1.2, 0.12, 0.0, 0.02, seed} : Speaker{125, 1.0, 0.06, 0.004, 0.015, seed};
}

// A short musical sting under a showcase line, in the character's own key.
Buffer Sting(double root, double at, double length) {
    Buffer b;
    // Root, major third and fifth are stacked as one triad; root 72 gives notes 72, 76 and 79. The
    // start offset is applied in here, so callers mix the result at 0, and passing the offset
    // again would delay the chord twice.
    for (double n : {root, root + 4, root + 7}) {
        Osc o;
        double f = MidiHz(n);
        Mix(b,
            Render(length,
                   [&, f, length](double t) {
                       // The gate ends 0.3 s before the render does, leaving exactly that much for
                       // the release. The length therefore has to be more than 0.3. The factor
                       // 0.15 keeps the three stacked tones beneath the voice.
                       return o.Triangle(f) * Adsr(t, 0.01, 0.2, 0.5, 0.3, length - 0.3) * 0.15;
                   }),
            at, 1);
    }
    return b;
}
}  // namespace

// The flag converts to 0 or 1 when added, so the seed is 600 for male and 601 for female. The
// other hero phrases use the same scheme from 610 and 620. Each segment begins at the pitch factor
// where the previous one ended, 1.1 and then 1.7, so the glide has no jump.
Buffer Fly(bool female) {
    // "Wheee!": a long rising glide.
    return voice::Speak(Hero(female, 600 + female),
                        {{"w", 0.08, 1.0, 1.1}, {"i", 0.55, 1.1, 1.7}, {"i", 0.15, 1.7, 1.5, 0.6}});
}

// The pause entry separates the two words, and the second starts higher, at 1.3 against 1.1, to
// give the lift of a second jump. Segment durations before the second word add up to 0.28 s.
Buffer SecondJump(bool female) {
    // "Hup, hey!"
    return voice::Speak(Hero(female, 610 + female), {{"h", 0.05},
                                                     {"uh", 0.1, 1.1, 1.2},
                                                     {"p", 0.05},
                                                     {"-", 0.08},
                                                     {"h", 0.05},
                                                     {"e", 0.14, 1.3, 1.45},
                                                     {"y", 0.08, 1.45, 1.3, 0.6}});
}

Buffer Exert(bool female) {
    // A strained "hnngh... hah!"
    Speaker s = Hero(female, 620 + female);
    // Overriding the local copy makes only this phrase rough and breathy; the other hero phrases
    // get a fresh preset from Hero.
    s.roughness = 0.03;
    s.breathiness = 0.2;
    return voice::Speak(s, {{"h", 0.06},
                            {"uh", 0.12, 0.9, 1.0, 0.7},
                            {"n", 0.22, 1.0, 1.05, 0.8},
                            {"-", 0.06},
                            {"h", 0.05},
                            {"a", 0.2, 1.35, 1.1}});
}

// Picks a phrase by exact id, so the order of the tests does not matter even where one id is the
// beginning of another. The Show variants for Ardent, Corvin, Dravo and Mother call back with the
// plain id and layer more on top; that recursion goes one level deep, because plain ids return
// directly. An id that matches no test reaches the death cry at the end.
Buffer CharacterVoice(const std::string& id) {
    // Ardent: young, bright, eager. Borel: deep and booming. Corvin: cool,
    // mid-voiced. Dravo: gruff and rough. Mother: warm female voice.
    const Speaker ardent{150, 1.05, 0.05, 0.004, 0.02, 700};
    const Speaker borel{88, 0.92, 0.04, 0.006, 0.01, 710};
    const Speaker corvin{120, 1.0, 0.1, 0.002, 0.008, 720};
    const Speaker dravo{100, 0.95, 0.15, 0.04, 0.01, 730};
    const Speaker mother{215, 1.18, 0.1, 0.0, 0.03, 740};
    // Entries that give just a sound and a duration leave the rest of the Segment at its defaults.
    // The vowels carry the explicit pitch movement, and here the jump to 1.35 puts the stress on
    // the last word.
    if (id == "ZorvanArdent")  // "Let's go!"
        return voice::Speak(ardent, {{"l", 0.06, 1.0, 1.05},
                                     {"e", 0.12, 1.05, 1.1},
                                     {"t", 0.05},
                                     {"s", 0.1},
                                     {"g", 0.06},
                                     {"o", 0.3, 1.35, 1.2},
                                     {"u", 0.08, 1.2, 1.1, 0.5}});
    if (id == "ZorvanBorel")  // "Ho ho ho!"
        return voice::Speak(borel, {{"h", 0.07},
                                    {"o", 0.16, 1.1, 1.0},
                                    {"-", 0.05},
                                    {"h", 0.07},
                                    {"o", 0.16, 1.05, 0.95},
                                    {"-", 0.05},
                                    {"h", 0.07},
                                    {"o", 0.3, 1.0, 0.85}});
    if (id == "ZorvanCorvin")  // "Ready."
        return voice::Speak(
            corvin, {{"r", 0.08, 1.0, 1.05}, {"e", 0.16, 1.05, 1.1}, {"d", 0.05}, {"i", 0.3, 1.05, 0.85}});
    if (id == "ZorvanDravo")  // "Grrah!"
        return voice::Speak(
            dravo, {{"g", 0.06}, {"r", 0.22, 0.95, 1.05}, {"a", 0.32, 1.2, 0.9}, {"h", 0.08, 1, 1, 0.5}});
    if (id == "ZorvanMother")  // "Hello, dear."
        return voice::Speak(mother, {{"h", 0.06},
                                     {"e", 0.12, 1.1, 1.15},
                                     {"l", 0.07},
                                     {"o", 0.22, 1.2, 1.0},
                                     {"-", 0.08},
                                     {"d", 0.05},
                                     {"i", 0.16, 1.05, 1.0},
                                     {"er", 0.22, 1.0, 0.85}});
    if (id == "ZorvanArdentShow") {  // "Let's go, let's go! Yeah!"
        Buffer b = CharacterVoice("ZorvanArdent");
        // The segments of the phrase add up to 0.77 s, so repeating it at 0.7 slightly overlaps
        // the quieter tail of the first take. The repeat is due to finish near 1.47, which is why
        // the shout enters at 1.45. Lengthening the plain phrase means moving both offsets.
        Mix(b, CharacterVoice("ZorvanArdent"), 0.7, 1.0);
        Mix(b, voice::Speak(ardent, {{"y", 0.07, 1.4, 1.5}, {"ae", 0.35, 1.6, 1.3}}), 1.45, 1.0);
        // The sting waits until 1.4 s so that the chord lands under the final shout rather than
        // under the repeated words.
        Mix(b, Sting(72, 1.4, 0.9), 0, 1);
        return b;
    }
    if (id == "ZorvanBorelShow") {  // "Ho ho! Bring it on!"
        // The short Borel line has three beats of laughter and this one needs two, so the phrase
        // is spelled out in full instead of reusing it. The 0.2 s pause divides laugh from
        // challenge, and the sting at 1.3 s comes in under the last word.
        Buffer b = voice::Speak(borel, {{"h", 0.07},
                                        {"o", 0.18, 1.1, 1.0},
                                        {"-", 0.05},
                                        {"h", 0.07},
                                        {"o", 0.22, 1.0, 0.95},
                                        {"-", 0.2},
                                        {"b", 0.05},
                                        {"r", 0.06},
                                        {"i", 0.12, 1.1, 1.1},
                                        {"n", 0.08},
                                        {"-", 0.02},
                                        {"i", 0.08},
                                        {"t", 0.05},
                                        {"o", 0.12, 1.2, 1.2},
                                        {"n", 0.3, 1.2, 0.9}});
        Mix(b, Sting(48, 1.3, 1.0), 0, 1);
        return b;
    }
    if (id == "ZorvanCorvinShow") {  // "Ready when you are."
        Buffer b = CharacterVoice("ZorvanCorvin");
        // The plain line adds up to 0.59 s, so starting at 0.75 leaves a short breath before the
        // rest of the sentence. The factors then sink from 1.1 to 0.8 for a calm, falling close.
        Mix(b,
            voice::Speak(corvin, {{"w", 0.06},
                                  {"e", 0.14, 1.0, 1.05},
                                  {"n", 0.08},
                                  {"y", 0.06},
                                  {"u", 0.16, 1.1, 1.1},
                                  {"a", 0.18, 1.0, 0.9},
                                  {"r", 0.2, 0.9, 0.8}}),
            0.75, 1);
        Mix(b, Sting(67, 1.5, 0.8), 0, 1);
        return b;
    }
    if (id == "ZorvanDravoShow") {  // "Grrah! Out of my way!"
        Buffer b = CharacterVoice("ZorvanDravo");
        // The growl adds up to 0.68 s and the words follow at 0.8. They run for another 1.03 s, so
        // the sting at 1.8 arrives as the last sound fades.
        Mix(b,
            voice::Speak(dravo, {{"a", 0.12, 1.1, 1.0},
                                 {"u", 0.06},
                                 {"t", 0.05},
                                 {"uh", 0.08},
                                 {"v", 0.06},
                                 {"m", 0.06},
                                 {"a", 0.12, 1.1, 1.1},
                                 {"i", 0.06},
                                 {"w", 0.07},
                                 {"e", 0.25, 1.25, 0.9},
                                 {"i", 0.1, 0.9, 0.8, 0.6}}),
            0.8, 1);
        Mix(b, Sting(50, 1.8, 0.8), 0, 1);
        return b;
    }
    if (id == "ZorvanMotherShow") {  // "Hello, dear. Drive safely!"
        Buffer b = CharacterVoice("ZorvanMother");
        // The greeting adds up to 0.98 s, which puts this second sentence just after it at 1.05.
        // It lasts about 1.07 s, and the sting at 2.0 starts under its final vowel.
        Mix(b,
            voice::Speak(mother, {{"d", 0.05},
                                  {"r", 0.06},
                                  {"a", 0.14, 1.2, 1.25},
                                  {"i", 0.08},
                                  {"v", 0.07},
                                  {"-", 0.04},
                                  {"s", 0.1},
                                  {"e", 0.16, 1.3, 1.25},
                                  {"f", 0.07},
                                  {"l", 0.05},
                                  {"i", 0.25, 1.3, 1.05}}),
            1.05, 1);
        Mix(b, Sting(77, 2.0, 0.9), 0, 1);
        return b;
    }
    // Spoken with the mother voice. The opening vowel slides from 1.1 up to 1.4 to sound
    // surprised, and the closing one falls back from 1.3 to 1.1.
    if (id == "ZorvanKuizeng")  // "Ooh, a gift for you!"
        return voice::Speak(mother, {{"u", 0.25, 1.1, 1.4},
                                     {"-", 0.06},
                                     {"uh", 0.08},
                                     {"g", 0.05},
                                     {"i", 0.1, 1.2, 1.2},
                                     {"f", 0.06},
                                     {"t", 0.04},
                                     {"f", 0.06},
                                     {"o", 0.1, 1.1, 1.1},
                                     {"r", 0.05},
                                     {"y", 0.05},
                                     {"u", 0.3, 1.3, 1.1}});
    // Uses the Ardent voice. The 0.1 s pause marks the comma, and the second word is pitched
    // higher than the first so that it sounds like a rallying call.
    if (id == "ZorvanXiongdi")  // "Brothers, together!"
        return voice::Speak(ardent, {{"b", 0.05},
                                     {"r", 0.06},
                                     {"uh", 0.14, 1.2, 1.2},
                                     {"v", 0.06},
                                     {"er", 0.12, 1.1, 1.0},
                                     {"z", 0.08},
                                     {"-", 0.1},
                                     {"t", 0.04},
                                     {"uh", 0.07},
                                     {"g", 0.04},
                                     {"e", 0.14, 1.3, 1.35},
                                     {"v", 0.05},
                                     {"er", 0.3, 1.3, 1.0}});
    // Uses the Corvin voice. The first vowel drops from 1.3 to 1.0, and the longer final consonant
    // lets the phrase trail off.
    if (id == "ZorvanXueping")  // "Whoa, nice!"
        return voice::Speak(corvin, {{"w", 0.07},
                                     {"o", 0.25, 1.3, 1.0},
                                     {"-", 0.08},
                                     {"n", 0.06},
                                     {"a", 0.12, 1.2, 1.2},
                                     {"i", 0.08},
                                     {"s", 0.14}});
    // ZorvanDeath: "Nooo..." falling away.
    Speaker s = ardent;
    s.breathiness = 0.25;
    s.vibrato = 0.04;
    // The pitch factor falls without a break from 1.3 through 0.6 to 0.45, about an octave and a
    // half in total, and the last segment is also quieter.
    Buffer b = voice::Speak(s, {{"n", 0.1, 1.3, 1.3}, {"o", 0.9, 1.3, 0.6}, {"u", 0.3, 0.6, 0.45, 0.5}});
    // The segments add up to 1.3 s, so this low thud at 1.25 hits just as the cry dies out.
    Mix(b,
        LowNoise(
            0.4, 750, [](double) { return 250.0; }, [](double t) { return Perc(t, 0.003, 0.08); }),
        1.25, 0.6);
    return b;
}

}  // namespace sfx
