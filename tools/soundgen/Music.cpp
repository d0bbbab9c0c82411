// The two background loops, sequenced note by note: a cheerful menu tune and a
// driving race tune. Each loops seamlessly: release tails wrap onto the start.
#include <array>

#include "Catalogue.h"
#include "Dsp.h"

using namespace dsp;

namespace {
constexpr int kHold = -1;  // in a melody slot: keep the previous note sounding
// Line skips slots at or below zero, so a rest, a hold and MIDI note 0 all start no sound.
constexpr int kRest = 0;

struct Song {
    double bpm;
    int bars;
    Stereo mix;
    double BeatSeconds() const { return 60.0 / bpm; }
    // Four beats to a bar: 16 bars at 120 bpm last 64 * 0.5 = 32 s. Finish folds the mix at this
    // point, so it sets the loop length.
    double Length() const { return bars * 4 * BeatSeconds(); }
};

// `beat` counts quarter notes from the start of the song, not of the bar. Pan runs from -1 (left)
// to 1 (right) along a quarter circle, which keeps the summed power constant. At centre both
// factors are 0.707, and the 1.414 brings them back to about 1, so a centred sound keeps its gain
// while a hard-panned one gets 1.414 times it on one side.
void Place(Song& song, const Buffer& sound, double beat, double gain, double pan) {
    double at = beat * song.BeatSeconds();
    double l = std::cos((pan + 1) * kPi / 4), r = std::sin((pan + 1) * kPi / 4);
    Mix(song.mix.left, sound, at, gain * l * 1.414);
    Mix(song.mix.right, sound, at, gain * r * 1.414);
}

// Plays a line written in eighth-note slots (midi, kHold or kRest) with `instrument`.
template <class Instrument>
void Line(Song& song, int bar, const std::array<int, 8>& slots, Instrument instrument, double gain,
          double pan) {
    for (int i = 0; i < 8; ++i) {
        // Hold slots were already counted into the note before them. A hold at the start of a bar
        // has no such note and stays silent, since notes do not carry over from the previous bar.
        if (slots[i] <= 0) continue;
        // Counts the slot itself plus the holds after it, stopping at the bar's end. At 120 bpm
        // {76, H, 79, ...} gives 76 a length of 2 slots, or 2 * 0.5 * 0.5 = 0.5 s.
        int length = 1;
        while (i + length < 8 && slots[i + length] == kHold) ++length;
        double seconds = length * 0.5 * song.BeatSeconds();
        Place(song, instrument(MidiHz(slots[i]), seconds), bar * 4 + i * 0.5, gain, pan);
    }
}

// Instruments.
Buffer Kick(double) {
    // The pitch drops quickly from 158 Hz towards 48 Hz, which gives the beater's knock before the
    // low body. The argument is ignored.
    Osc o;
    return Render(
        0.35, [&](double t) { return o.Sine(48 + 110 * std::exp(-t * 28)) * Perc(t, 0.001, 0.09) * 1.2; });
}

Buffer Snare(uint64_t seed) {
    Rng rng(seed);
    Biquad hp;
    hp.Highpass(1500);
    Osc o;
    return Render(0.25, [&](double t) {
        // Noise above 1500 Hz makes the rattle, and a 190 Hz sine with a shorter envelope adds the
        // drum's body.
        return hp.Process(rng.Noise()) * Perc(t, 0.001, 0.06) * 0.9 +
               o.Sine(190) * Perc(t, 0.001, 0.03) * 0.6;
    });
}

Buffer Clap(uint64_t seed) {
    Rng rng(seed);
    Biquad bp;
    bp.Bandpass(1400, 1.5);
    return Render(0.25, [&](double t) {
        double env = 0;
        // Three quick bursts 11 ms apart imitate several hands, and a longer burst at 30 ms forms
        // the tail. Before a burst begins, t - d is negative, so the spacing relies on Perc being
        // silent there.
        for (double d : {0.0, 0.011, 0.022}) env += Perc(t - d, 0.0005, 0.006);
        env += Perc(t - 0.03, 0.001, 0.06);
        return bp.Process(rng.Noise()) * env * 1.4;
    });
}

Buffer Hat(uint64_t seed, double tau) {
    Rng rng(seed);
    Biquad hp;
    hp.Highpass(7500);
    // The length follows the decay: tau 0.02 renders 0.1 s for a tight hat, 0.08 renders 0.4 s for
    // an open one.
    return Render(tau * 5, [&](double t) { return hp.Process(rng.Noise()) * Perc(t, 0.0005, tau) * 0.6; });
}

Buffer Crash(uint64_t seed) {
    Rng rng(seed);
    Biquad hp;
    hp.Highpass(4500);
    return Render(1.8, [&](double t) { return hp.Process(rng.Noise()) * Perc(t, 0.002, 0.5) * 0.5; });
}

Buffer PulseLead(double hz, double seconds) {
    Osc o, vib;
    Biquad lp;
    return Render(seconds + 0.15, [&](double t) {
        // The filter is retuned on each sample, so the note starts bright, near 5000 Hz, and
        // mellows towards 1500 Hz.
        lp.Lowpass(1500 + 3500 * Perc(t, 0.005, 0.12));
        // Vibrato depth grows over the first third of a second, so short notes stay almost
        // straight and long ones start to sing.
        double f = hz * (1 + 0.006 * vib.Sine(5.5) * std::min(1.0, t * 3));
        return lp.Process(o.Square(f, 0.25)) * Adsr(t, 0.01, 0.08, 0.7, 0.1, seconds) * 0.5;
    });
}

Buffer Pluck(double hz, double seconds) {
    Osc o, o2;
    // The decay does not depend on `seconds`, so the 0.4 s minimum keeps a 0.25 s request from
    // being chopped while it still rings.
    return Render(std::max(seconds, 0.4), [&](double t) {
        return (o.Sine(hz) + 0.3 * o2.Sine(hz * 4)) * Perc(t, 0.002, 0.12) * 0.5;
    });
}

Buffer RoundBass(double hz, double seconds) {
    Osc o, o2;
    return Render(seconds + 0.05, [&](double t) {
        // Holding for only 90% of the slot leaves a small gap, so repeated notes are heard as
        // separate strokes.
        return (0.7 * o.Triangle(hz) + 0.5 * o2.Sine(hz)) * Adsr(t, 0.005, 0.1, 0.7, 0.05, seconds * 0.9);
    });
}

Buffer Glock(double hz, double seconds) {
    return Bell(hz, std::max(0.6, seconds), 0.25, {1, 2.76, 5.4}, 0.25);
}

Buffer SawBass(double hz, double seconds) {
    Osc a, b(0.5);
    Biquad lp;
    return Render(seconds + 0.03, [&](double t) {
        lp.Lowpass(300 + 1800 * Perc(t, 0.003, 0.06), 1.4);
        // The square runs an octave below the saw to add weight under the filtered attack.
        return lp.Process(0.6 * a.Saw(hz) + 0.5 * b.Square(hz * 0.5, 0.5)) *
               Adsr(t, 0.003, 0.05, 0.8, 0.03, seconds * 0.85) * 0.8;
    });
}

Buffer SuperSaw(double hz, double seconds) {
    Osc a, b(0.33), c(0.66), vib;
    Biquad lp;
    return Render(seconds + 0.2, [&](double t) {
        double f = hz * (1 + 0.004 * vib.Sine(6) * std::min(1.0, t * 2));
        lp.Lowpass(2500 + 2500 * Perc(t, 0.01, 0.2));
        // The outer saws sit about 12 cents above and below the centre. At 440 Hz they run near
        // 443 and 437 Hz, and the slow beating between them thickens the tone.
        double v = a.Saw(f) + b.Saw(f * 1.007) + c.Saw(f * 0.993);
        return lp.Process(v) * Adsr(t, 0.01, 0.1, 0.75, 0.15, seconds) * 0.3;
    });
}

Buffer ArpBlip(double hz, double seconds) {
    Osc o;
    // `seconds` sets only the rendered length; the blip's decay is the same for any note.
    return Render(seconds + 0.05, [&](double t) { return o.Square(hz, 0.5) * Perc(t, 0.002, 0.05) * 0.3; });
}

// Room has to run before the wrap, because its reverb also rings past Length() and must be folded
// back with the note tails. The slightly different third argument keeps the two channels from
// getting identical reverb.
Stereo Finish(Song& song) {
    // Room on both channels, then wrap the tails onto the start so the loop is seamless.
    Buffer left = Room(song.mix.left, 0.18, 0.7, 1.0), right = Room(song.mix.right, 0.18, 0.75, 1.0);
    LoopWrapTail(left, song.Length());
    LoopWrapTail(right, song.Length());
    return {left, right};
}

Stereo UIBackground() {
    Song song{120, 16, {}};
    // One chord per bar, indexed directly by bar, so this table and the melody need as many rows
    // as the song has bars.
    const std::array<std::array<int, 3>, 16> chords = {{{60, 64, 67},
                                                        {55, 59, 62},
                                                        {57, 60, 64},
                                                        {53, 57, 60},
                                                        {60, 64, 67},
                                                        {55, 59, 62},
                                                        {53, 57, 60},
                                                        {55, 59, 62},
                                                        {57, 60, 64},
                                                        {53, 57, 60},
                                                        {60, 64, 67},
                                                        {55, 59, 62},
                                                        {53, 57, 60},
                                                        {55, 59, 62},
                                                        {60, 64, 67},
                                                        {55, 59, 62}}};
    const int H = kHold, R = kRest;
    const std::array<std::array<int, 8>, 16> melody = {{
        {76, H, 79, H, 81, 79, 76, H},
        {74, H, H, 71, 74, H, 79, H},
        {72, H, 76, H, 81, H, 79, 76},
        {77, H, 76, H, 72, H, H, R},
        {76, 79, 84, H, 83, H, 79, H},
        {83, H, 81, 79, 74, H, H, R},
        {81, H, 84, H, 81, 79, 77, H},
        {79, H, H, H, 74, 76, 77, 79},
        {81, H, H, 84, 83, 81, 76, H},
        {77, H, 81, H, 84, H, 81, H},
        {79, H, 76, H, 72, 76, 79, H},
        {83, H, H, 81, 79, H, 74, H},
        {84, H, 81, H, 77, 81, 84, H},
        {86, H, 83, H, 79, H, 83, 86},
        {84, H, H, H, 79, H, 76, H},
        {74, H, H, H, H, R, 67, 71},
    }};
    for (int bar = 0; bar < song.bars; ++bar) {
        const auto& c = chords[bar];
        int root = c[0] - 24;
        // Folds the higher roots down an octave so the bass stays within MIDI 24 to 33: 60 becomes
        // 24, while 57 becomes 33.
        if (c[0] > 57) root -= 12;
        Line(song, bar, {root, H, R, root, root + 7, H, root + 12, H}, RoundBass, 0.9, 0);
        // Odd slots are the off-beats, so the plucked chords fall between the beats.
        for (int slot : {1, 3, 5, 7})
            for (int k = 0; k < 3; ++k)
                Place(song, Pluck(MidiHz(c[k]), 0.25), bar * 4 + slot * 0.5, 0.22, -0.35);
        Line(song, bar, melody[bar], PulseLead, 0.55, 0.1);
        // Steps through chord notes 0, 1, 2, 0 two octaves up, half a beat late: 60, 64, 67 plays
        // as 84, 88, 91, 84.
        if (bar >= 8)  // a glockenspiel answers in the second half
            for (int beat = 0; beat < 4; ++beat)
                Place(song, Glock(MidiHz(c[beat % 3] + 24), 0.5), bar * 4 + beat + 0.5, 0.16, 0.5);
        // Drums: kick on 1 and 3 (and a skip before 3 on odd bars), clap on 2 and 4, eighth hats.
        for (double beat : {0.0, 2.0}) Place(song, Kick(0), bar * 4 + beat, 0.9, 0);
        if (bar % 2) Place(song, Kick(0), bar * 4 + 1.5, 0.6, 0);
        for (double beat : {1.0, 3.0}) Place(song, Clap(900 + bar), bar * 4 + beat, 0.5, 0.05);
        // Each hat gets its own seed so the noise does not repeat audibly, yet a rebuild gives the
        // same result. The last hat of the bar rings longer and leads into the next.
        for (int e = 0; e < 8; ++e)
            Place(song, Hat(1000 + bar * 8 + e, e == 7 ? 0.08 : 0.02), bar * 4 + e * 0.5, e % 2 ? 0.35 : 0.22,
                  0.4);
        if (bar % 4 == 0) Place(song, Crash(1200 + bar), bar * 4, 0.35, -0.3);
    }
    return Finish(song);
}

Stereo GameBackground() {
    Song song{140, 20, {}};
    const std::array<std::array<int, 3>, 20> chords = {
        {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}, {60, 64, 67},
         {55, 59, 62}, {53, 57, 60}, {55, 59, 62}, {52, 55, 59}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
         {52, 56, 59}, {52, 56, 59}, {57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}}};
    const int H = kHold;
    const std::array<int, 8> none = {0, 0, 0, 0, 0, 0, 0, 0};
    const std::array<std::array<int, 8>, 4> riff = {{{69, H, 72, H, 76, 74, 72, H},
                                                     {69, H, 72, H, 77, 76, 72, H},
                                                     {67, H, 72, H, 76, H, 79, H},
                                                     {71, H, 74, H, 79, H, 74, 71}}};
    const std::array<std::array<int, 8>, 8> bridge = {{{84, H, H, H, 81, H, 84, H},
                                                       {86, H, H, H, 83, H, 79, H},
                                                       {88, H, H, H, H, H, 86, 83},
                                                       {84, H, H, H, 81, H, H, H},
                                                       {81, H, 84, H, 89, H, 88, H},
                                                       {86, H, 83, H, 79, H, 83, H},
                                                       {80, H, 83, H, 88, H, H, H},
                                                       {86, H, 83, H, 80, H, 76, H}}};
    for (int bar = 0; bar < song.bars; ++bar) {
        const auto& c = chords[bar];
        int root = c[0] - 12;
        // Keeps the bass roots within MIDI 36 to 45: 57 gives 45 and stays, 60 gives 48 and drops
        // to 36.
        if (root > 45) root -= 12;
        Line(song, bar, {root, root, root + 12, root, root, root + 12, root, root + 7}, SawBass, 0.8, 0);
        // Sixteenth arpeggio over the chord, swapping sides each beat.
        const int pattern[4] = {0, 1, 2, 1};
        for (int s = 0; s < 16; ++s) {
            // The second and fourth beats play an octave higher. Over 57, 60, 64 the first beat is
            // 69, 72, 76, 72 and the second 81, 84, 88, 84.
            int note = c[pattern[s % 4]] + 12 + (s % 8 >= 4 ? 12 : 0);
            Place(song, ArpBlip(MidiHz(note), 0.1), bar * 4 + s * 0.25, 0.2, (s / 4) % 2 ? 0.45 : -0.45);
        }
        // Bars 0 to 3 have no lead, 4 to 7 play the riff, 8 to 15 the bridge, and 16 to 19 the
        // riff again. Both riff sections start on a multiple of four, so bar % 4 lines up with the
        // same four chords.
        const std::array<int, 8>& lead = (bar >= 4 && bar < 8) || bar >= 16
                                             ? riff[bar % 4]
                                             : (bar >= 8 && bar < 16 ? bridge[bar - 8] : none);
        Line(song, bar, lead, SuperSaw, 0.55, 0.05);
        // Drums: four on the floor, snare on 2 and 4, sixteenth hats, a fill before the last section.
        for (int beat = 0; beat < 4; ++beat) Place(song, Kick(0), bar * 4 + beat, 1.0, 0);
        for (double beat : {1.0, 3.0})
            Place(song, Snare(2000 + bar * 2 + int(beat)), bar * 4 + beat, 0.6, -0.05);
        for (int s = 0; s < 16; ++s)
            Place(song, Hat(3000 + bar * 16 + s, 0.015), bar * 4 + s * 0.25, s % 2 ? 0.3 : 0.16, 0.35);
        // Four sixteenths across the last beat, on top of the regular snare, rising in gain from
        // 0.4 to 0.55.
        if (bar == 15)
            for (int s = 12; s < 16; ++s)
                Place(song, Snare(4000 + s), bar * 4 + s * 0.25, 0.4 + 0.05 * (s - 12), -0.1);
        if (bar % 4 == 0) Place(song, Crash(5000 + bar), bar * 4, 0.4, 0.3);
    }
    return Finish(song);
}
}  // namespace

std::vector<SoundRecipe> MusicTracks() {
    // The tune functions are passed uncalled, so building this list renders no audio.
    return {{"UIBackground", "Music", -18, true, UIBackground},
            {"GameBackground", "Music", -17, true, GameBackground}};
}
