/*
 * Renders a phrase into one mono buffer by walking its segments once and computing every sample in
 * turn. Each segment's phoneme selects a row of formants, source mix and level from a fixed table.
 * A pulse and breath source then passes through three parallel band-pass filters, frication noise
 * is added through a fourth, and the sum is scaled by a smoothed gain. Filters, pitch phase,
 * random generator and previous target live outside the segment loop, so one sound runs into the
 * next without a restart.
 */
#include "Voice.h"

#include <map>

namespace voice {
namespace {
using namespace dsp;

// Formants are in Hz before the speaker's scale. An f1 of 0 marks a phoneme with no formants of
// its own, and Speak fills in all three.
struct Target {
    double f1, f2, f3;
    double voiced;   // 0..1 share of the glottal source
    double noise;    // 0..1 share of frication noise
    double noiseHz;  // centre of the frication band (0: through the formants)
    double amp;
};

const std::map<std::string, Target>& Table() {
    static const std::map<std::string, Target> table = {
        {"a", {730, 1090, 2440, 1, 0, 0, 1}},
        {"e", {530, 1840, 2480, 1, 0, 0, 0.9}},
        {"i", {290, 2250, 3010, 1, 0, 0, 0.8}},
        {"o", {570, 840, 2410, 1, 0, 0, 0.95}},
        {"u", {320, 870, 2240, 1, 0, 0, 0.8}},
        {"ae", {660, 1720, 2410, 1, 0, 0, 1}},
        {"uh", {560, 1190, 2390, 1, 0, 0, 0.9}},
        {"er", {490, 1350, 1690, 1, 0, 0, 0.85}},
        {"m", {250, 1100, 2300, 1, 0, 0, 0.35}},
        {"n", {250, 1600, 2600, 1, 0, 0, 0.35}},
        {"l", {360, 1300, 2700, 1, 0, 0, 0.6}},
        {"r", {420, 1250, 1600, 1, 0, 0, 0.6}},
        {"w", {300, 700, 2200, 1, 0, 0, 0.55}},
        {"y", {280, 2300, 3100, 1, 0, 0, 0.55}},
        {"h", {600, 1400, 2500, 0, 0.9, 0, 0.5}},
        {"s", {0, 0, 0, 0, 1, 6500, 0.35}},
        {"sh", {0, 0, 0, 0, 1, 3000, 0.4}},
        {"f", {0, 0, 0, 0, 1, 4500, 0.2}},
        {"t", {0, 0, 0, 0, 1, 4200, 0.6}},
        {"k", {0, 0, 0, 0, 1, 2200, 0.6}},
        {"p", {0, 0, 0, 0, 1, 900, 0.5}},
        {"d", {300, 1700, 2600, 0.5, 0.6, 3800, 0.5}},
        {"g", {300, 1600, 2300, 0.5, 0.6, 2000, 0.5}},
        {"b", {300, 900, 2200, 0.6, 0.4, 700, 0.5}},
        {"v", {300, 1100, 2300, 0.6, 0.5, 4000, 0.35}},
        {"z", {300, 1600, 2600, 0.5, 0.7, 6000, 0.35}},
        {"-", {500, 1500, 2500, 0, 0, 0, 0}},
    };
    return table;
}

bool IsPlosive(const std::string& p) {
    return p == "t" || p == "k" || p == "p" || p == "d" || p == "g" || p == "b";
}
}  // namespace

Buffer Speak(const Speaker& speaker, const std::vector<Segment>& phrase) {
    double total = 0;
    for (auto& s : phrase) total += s.seconds;
    // The loop writes only the segments' own samples, so the extra 0.05 s is a margin at the end
    // that also absorbs per-segment rounding.
    Buffer out(Samples(total + 0.05));
    Rng rng(speaker.seed);
    Osc vibratoOsc;
    Biquad f1, f2, f3, fric;
    OnePole smoothGain;
    smoothGain.Lowpass(60);
    double phase = 0, jitter = 0;
    size_t i = 0;
    Target current = Table().at("-");
    for (size_t k = 0; k < phrase.size(); ++k) {
        const Segment& seg = phrase[k];
        auto found = Table().find(seg.phoneme);
        // An unknown phoneme is rendered as silence and still takes up its time.
        Target target = found == Table().end() ? Table().at("-") : found->second;
        // Consonants without formants borrow the next vowel's so that the burst is coloured like it.
        if (target.f1 == 0 && k + 1 < phrase.size()) {
            // Only the direct successor is looked at. The borrowed values also become the next
            // glide's start: in "t", "i" the vowel begins at its own 290/2250/3010 and does not
            // sweep.
            auto next = Table().find(phrase[k + 1].phoneme);
            if (next != Table().end() && next->second.f1 > 0)
                target.f1 = next->second.f1, target.f2 = next->second.f2, target.f3 = next->second.f3;
        }
        // Without this fallback the glide would head for 0 Hz, as in "s" before "t".
        if (target.f1 == 0) target.f1 = current.f1, target.f2 = current.f2, target.f3 = current.f3;
        size_t n = Samples(seg.seconds);
        Target from = current;
        for (size_t j = 0; j < n && i < out.size(); ++j, ++i) {
            double u = double(j) / std::max<size_t>(1, n);
            // Formants glide over the first 40% of the segment.
            double g = Smooth(u / 0.4);
            double F1 = (from.f1 + (target.f1 - from.f1) * g) * speaker.formantScale;
            double F2 = (from.f2 + (target.f2 - from.f2) * g) * speaker.formantScale;
            double F3 = (from.f3 + (target.f3 - from.f3) * g) * speaker.formantScale;
            double pitchMul = seg.pitchFrom + (seg.pitchTo - seg.pitchFrom) * u;
            // Jitter is held for 64 samples, giving a wobble in pitch and not per-sample noise.
            if ((i & 63) == 0) jitter = rng.Noise() * speaker.roughness;
            double f0 = speaker.pitch * pitchMul * (1 + speaker.vibrato * vibratoOsc.Sine(5.5) + jitter);
            // Accumulating phase keeps the pulse continuous while f0 changes; wrapping by
            // subtraction keeps the fraction past 1.
            phase += f0 / kRate;
            double glottal = 0;
            if (phase >= 1) phase -= 1;
            // Rosenberg-like pulse: rising half-cosine then a quick close, rich in harmonics.
            if (phase < 0.4)
                glottal = 0.5 * (1 - std::cos(kPi * phase / 0.4));
            else if (phase < 0.56)
                glottal = std::cos(kPi * (phase - 0.4) / 0.32);
            // The pulse averages about 0.30 per cycle (0.20 from the rise, 0.10 from the close),
            // so this removes most of its offset.
            glottal -= 0.35;
            double breath = rng.Noise();
            double voiced =
                target.voiced * (1 - speaker.breathiness) * glottal + speaker.breathiness * breath * 0.5;
            double src = voiced * target.voiced + (target.noiseHz == 0 ? target.noise * breath * 0.6 : 0);
            f1.Bandpass(F1, 6);
            f2.Bandpass(F2, 9);
            f3.Bandpass(F3, 12);
            double y = f1.Process(src) * 1.0 + f2.Process(src) * 0.6 + f3.Process(src) * 0.3;
            if (target.noiseHz > 0) {
                // Frication moves less than the formants do: a scale of 1.3 raises 6500 Hz to
                // about 7411 Hz.
                fric.Bandpass(target.noiseHz * std::sqrt(speaker.formantScale), 2.5);
                double burst = IsPlosive(seg.phoneme) ? std::exp(-u * 8) : 1;
                y += fric.Process(breath) * target.noise * burst * 0.3;
            }
            double amp = target.amp * seg.loudness;
            // Plosives start from closure silence.
            if (IsPlosive(seg.phoneme) && u < 0.3) amp *= 0.05;
            out[i] = static_cast<float>(y * smoothGain.Process(amp) * 4);
        }
        // This carries over borrowed formants too, so a later segment glides from what was last
        // used.
        current = target;
        current.f1 = target.f1;
    }
    return out;
}

}  // namespace voice
