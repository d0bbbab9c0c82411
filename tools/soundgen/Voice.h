#pragma once
// Formant voice synthesis for short character phrases: a glottal pulse train
// (or breath noise) through three resonators that glide between phoneme targets.
#include <string>
#include <vector>

#include "Dsp.h"

namespace voice {

struct Speaker {
    double pitch = 120;         // Hz, base of the intonation
    double formantScale = 1;    // 1: adult male, ~1.18: female, ~1.3: child-like
    double breathiness = 0.05;  // noise mixed into voiced sounds
    double roughness = 0;       // pitch jitter (gruff voices)
    double vibrato = 0.01;      // depth as a pitch fraction
    uint64_t seed = 1;
};

// One step of a phrase: a phoneme ("a", "e", "i", "o", "u", "ae", "uh", "er",
// "m", "n", "l", "r", "w", "y", "h", "s", "sh", "f", "t", "k", "p", "d", "g", "b",
// "v", "z", "-" for silence), its length, and pitch multipliers at its start and end.
struct Segment {
    std::string phoneme;
    double seconds;
    double pitchFrom = 1;
    double pitchTo = 1;
    double loudness = 1;
};

dsp::Buffer Speak(const Speaker& speaker, const std::vector<Segment>& phrase);

}  // namespace voice
