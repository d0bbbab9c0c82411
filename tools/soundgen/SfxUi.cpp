// Menu and reward sounds: clicks, chimes, jingles, fanfares.
#include "SfxParts.h"

using namespace dsp;

namespace sfx {

// A falling sine gives the click its body and a shorter noise burst its attack. Both generators
// live outside the lambda and are captured by reference, so their state carries from one sample to
// the next; built inside, they would restart on every call.
Buffer ButtonClick() {
    Osc o;
    Rng rng(11);
    Buffer b = Render(0.09, [&](double t) {
        // The clamp ends the glide at 30 ms: 1800 Hz at t = 0, 1500 Hz at 0.015, then a steady
        // 1200 Hz. Without it the pitch would reach 0 Hz by the end of the 0.09 s render.
        double f = 1800 - 600 * std::min(1.0, t / 0.03);
        return 0.8 * o.Sine(f) * Perc(t, 0.001, 0.018) + 0.3 * rng.Noise() * Perc(t, 0.0005, 0.003);
    });
    return b;
}

Buffer CloseBtClick() {
    Osc o;
    Buffer b = Render(0.16, [&](double t) {
        double f = t < 0.06 ? 880 : 587;
        // Subtracting 0.06 gives the second note a fresh attack, while the one oscillator runs
        // through both notes. The step from 880 to 587 Hz is a fall of about a fifth.
        double env = t < 0.06 ? Perc(t, 0.002, 0.03) : Perc(t - 0.06, 0.002, 0.04);
        return o.Triangle(f) * env * 0.8;
    });
    return b;
}

Buffer CashMachine() {
    Buffer b;
    // Key presses and the drawer's mechanical rattle.
    for (int k = 0; k < 3; ++k)
        Mix(b,
            BandNoise(
                0.04, 30 + k, [](double) { return 2500.0; }, 1.5,
                [](double t) { return Perc(t, 0.001, 0.008); }),
            k * 0.07, 0.8);
    // The sine term swings the level between 0.2 and 1.0 of the envelope 38 times a second, which
    // makes the noise rattle. The band climbs from 1200 to 1950 Hz over the 0.25 s.
    Mix(b,
        BandNoise(
            0.25, 40, [](double t) { return 1200 + 3000 * t; }, 2,
            [](double t) { return Perc(t, 0.01, 0.08) * (0.6 + 0.4 * std::sin(kTwoPi * 38 * t)); }),
        0.2, 0.6);
    // "Ka-ching": the bell, doubled a fifth up.
    Mix(b, Bell(2093, 1.2, 0.35, {1, 2.76, 5.4, 8.93}, 0.45), 0.32, 0.7);
    Mix(b, Bell(3136, 1.0, 0.25, {1, 2.76, 5.4}, 0.4), 0.34, 0.45);
    // Coins settling in the drawer.
    Rng rng(41);
    // The random delay of up to 0.03 s is smaller than the 0.05 s spacing, so the coins sound
    // uneven but never swap order. The last one starts between 0.70 and 0.73 s.
    for (int k = 0; k < 6; ++k)
        Mix(b, Bell(rng.Range(3500, 5200), 0.15, 0.03, {1, 2.3}, 0.3), 0.45 + k * 0.05 + rng.Range(0, 0.03),
            0.25);
    return Room(b, 0.25, 0.4, 0.3);
}

Buffer CoinCollision() {
    Buffer b;
    Rng rng(51);
    double at = 0;
    for (int k = 0; k < 9; ++k) {
        Mix(b, Bell(rng.Range(2600, 4400), 0.25, 0.05, {1, 2.41, 3.9}, 0.4), at, rng.Range(0.4, 0.8));
        // The gaps add up, so the first hit is at 0 and the ninth lands somewhere between 0.24 and
        // 0.72 s.
        at += rng.Range(0.03, 0.09);
    }
    return Room(b, 0.2, 0.3, 0.2);
}

Buffer Lose() {
    // Four falling trombone notes, the last one sagging with a wide vibrato.
    const double notes[4] = {67, 66, 65, 64};
    Buffer b;
    for (int k = 0; k < 4; ++k) {
        // The first three notes fit inside the 0.42 s spacing, and the extra 0.1 s rendered for
        // each leaves room for the release, which overlaps the next note slightly.
        double len = k < 3 ? 0.38 : 1.1;
        Osc o, vib;
        Biquad lp;
        Mix(b,
            Render(len + 0.1,
                   [&, k, len](double t) {
                       // Only the last note bends. Its 6 Hz vibrato grows to a depth of 2.5% over
                       // half a second, while the second factor lowers the pitch steadily, by 4%
                       // at t = 1.
                       double f =
                           MidiHz(notes[k] - 12) *
                           (k == 3 ? (1 + 0.025 * vib.Sine(6) * std::min(1.0, t * 2)) * (1 - 0.04 * t) : 1);
                       // The cutoff follows its own envelope and is set before the sample is
                       // filtered, so each note opens bright and then darkens.
                       lp.Lowpass(600 + 1400 * Adsr(t, 0.04, 0.2, 0.6, 0.1, len));
                       return lp.Process(o.Saw(f)) * Adsr(t, 0.03, 0.1, 0.8, 0.1, len);
                   }),
            k * 0.42, 0.8);
    }
    return b;
}

Buffer Star() {
    Buffer b;
    const double notes[4] = {84, 88, 91, 96};
    for (int k = 0; k < 4; ++k)
        Mix(b, Bell(MidiHz(notes[k]), 0.7, 0.25, {1, 2.0, 3.0, 4.2}, 0.35), k * 0.06, 0.6);
    Rng rng(61);
    // A random draw picks full level or 0.3 at each evaluation of the envelope, which breaks the
    // rising noise band into glitter. This generator is separate from the seed 62 passed to
    // BandNoise.
    Mix(b,
        BandNoise(
            0.6, 62, [](double t) { return 7000 + 3000 * t; }, 3,
            [&](double t) { return Perc(t, 0.05, 0.15) * (rng.Uniform() > 0.7 ? 1 : 0.3); }),
        0.1, 0.3);
    return Room(b, 0.35, 0.6, 0.5);
}

Buffer WinCheer() {
    Buffer b;
    // A crowd: many breathy voices, each a noise band that wanders in pitch.
    Rng rng(71);
    for (int k = 0; k < 14; ++k) {
        // Each voice draws its own centre, wobble rate and start, and takes its own seed below, so
        // the fourteen layers blur into a crowd instead of moving together. A centre of 1000 Hz
        // wanders between 850 and 1150 Hz.
        double centre = rng.Range(500, 1600), wob = rng.Range(2, 5), start = rng.Range(0, 0.25);
        Mix(b,
            BandNoise(
                1.8, 100 + k, [=](double t) { return centre * (1 + 0.15 * std::sin(kTwoPi * wob * t)); }, 5,
                [=](double t) { return Adsr(t, 0.15, 0.3, 0.7, 0.6, 1.1); }),
            start, 0.5);
    }
    // A few "yay"s on top.
    for (int k = 0; k < 4; ++k) {
        // Braced initialisers are evaluated left to right, so the random draws stay in a fixed
        // order. The cast is needed because braces reject the narrowing from int to uint64_t.
        voice::Speaker s{rng.Range(180, 300), rng.Range(1.05, 1.25), 0.25, 0.01, 0.03, uint64_t(200 + k)};
        Mix(b, voice::Speak(s, {{"y", 0.06}, {"ae", 0.35, 1.0, 1.25}, {"i", 0.15, 1.25, 1.1}}),
            0.1 + k * 0.12, 0.35);
    }
    return Room(b, 0.3, 0.8, 0.5);
}

Buffer Win() {
    // Brass fanfare: three pick-up notes and a held major chord.
    Buffer b;
    // Each call builds its own oscillators, filter and noise source, so overlapping notes share no
    // state. The seed only varies the 2% noise that roughens the level.
    auto brass = [](double note, double len, uint64_t seed) {
        Osc a, c(0.3);
        Biquad lp;
        Rng rng(seed);
        return Render(len + 0.25, [&, note, len](double t) {
            double f = MidiHz(note);
            lp.Lowpass(500 + 3500 * Adsr(t, 0.05, 0.25, 0.5, 0.2, len));
            // The second saw starts from a different constructor argument and runs 0.4% sharp, so
            // the pair beats slowly and sounds thicker: about 2 Hz for note 72.
            double v = 0.5 * a.Saw(f) + 0.5 * c.Saw(f * 1.004);
            return lp.Process(v) * Adsr(t, 0.02, 0.1, 0.8, 0.2, len) * (1 + 0.02 * rng.Noise());
        });
    };
    Mix(b, brass(72, 0.12, 1), 0.0, 0.6);
    Mix(b, brass(72, 0.12, 2), 0.16, 0.6);
    Mix(b, brass(72, 0.12, 3), 0.32, 0.6);
    // The four chord notes share one start time and use their note numbers as seeds. Each is mixed
    // lower than the pick-up notes because they stack.
    for (double n : {72.0, 76.0, 79.0, 84.0}) Mix(b, brass(n, 1.4, uint64_t(n)), 0.5, 0.4);
    Mix(b, brass(48, 1.4, 9), 0.5, 0.5);
    // Timpani roll under the chord.
    Mix(b,
        LowNoise(
            1.6, 81, [](double) { return 180.0; }, [](double t) { return Perc(t, 0.01, 0.5) * 1.5; }),
        0.5, 0.6);
    return Room(b, 0.3, 0.8, 0.6);
}

Buffer GetCoin() {
    Osc o;
    return Render(0.32, [&](double t) {
        // The pitch jumps up a fourth after 70 ms. The first note holds a flat level and the
        // second rings out on a percussive envelope.
        double f = t < 0.07 ? MidiHz(83) : MidiHz(88);
        double env = t < 0.07 ? 0.8 : Perc(t - 0.07, 0.001, 0.09);
        return o.Square(f, 0.5) * env * 0.5;
    });
}

Buffer GetScore() {
    Buffer b;
    // Bubbly rising blips, then a sparkle.
    for (int k = 0; k < 5; ++k) {
        Osc o;
        double base = MidiHz(72 + k * 3);
        // Every blip sweeps from its base to 2.5 times that pitch by the end of its 0.09 s, and
        // the bases themselves rise three semitones at a time, from note 72 to 84.
        Mix(b,
            Render(
                0.09,
                [&, base](double t) { return o.Sine(base * (1 + 1.5 * t / 0.09)) * Perc(t, 0.003, 0.03); }),
            k * 0.055, 0.7);
    }
    Mix(b, Bell(MidiHz(96), 0.4, 0.12, {1, 2.0, 3.0}, 0.4), 0.28, 0.5);
    return Room(b, 0.2, 0.4, 0.25);
}

// The coin chain: a two-partial chime a step higher with every quick pick-up,
// along a major scale from A5.
Buffer GetChain(int index) {
    // The index must lie between 0 and 14, since it is used unchecked. Index 4 gives step 7, note
    // 88; index 7 is one octave above the start and index 14 two.
    const int steps[15] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24};
    double f = MidiHz(81 + steps[index]);
    Buffer b = Bell(f, 0.35, 0.1, {1, 2.0, 3.01}, 0.3);
    Osc o;
    Mix(b, Render(0.05, [&](double t) { return o.Square(f * 2, 0.3) * Perc(t, 0.001, 0.012); }), 0, 0.25);
    return b;
}

// The power chain: a rising energy sweep, a whole tone higher per step.
Buffer GetPowerChain(int index) {
    double base = MidiHz(55 + index * 2);
    Osc a, c(0.25);
    Biquad lp;
    return Render(0.45, [&](double t) {
        // The sweep climbs one and a half octaves in 0.25 s, a ratio of about 2.83, and then holds
        // there while the filter keeps opening until the end.
        double sweep = std::pow(2.0, 1.5 * std::min(1.0, t / 0.25));
        lp.Lowpass(800 + 5000 * t / 0.45);
        double v = 0.5 * a.Saw(base * sweep) + 0.5 * c.Square(base * sweep * 1.5, 0.3);
        return lp.Process(v) * Adsr(t, 0.01, 0.15, 0.6, 0.15, 0.28) * (0.8 + 0.2 * std::sin(kTwoPi * 24 * t));
    });
}

Buffer GetExp() {
    Osc o, o2;
    Buffer b = Render(0.7, [&](double t) {
        // The pitch doubles every half second, so it ends about 2.6 times higher after 0.7 s. The
        // upper partial sits at 2.01 rather than 2 so that it drifts against the lower one.
        double f = MidiHz(76) * std::pow(2.0, t / 0.5);
        return (0.6 * o.Sine(f) + 0.25 * o2.Sine(f * 2.01)) * Adsr(t, 0.05, 0.2, 0.6, 0.25, 0.45);
    });
    Mix(b, Bell(MidiHz(100), 0.3, 0.08, {1, 2.0}, 0.3), 0.4, 0.4);
    return Room(b, 0.3, 0.5, 0.3);
}

Buffer CommonGift() {
    Buffer b;
    // Two soft heartbeats, then a warm twinkle.
    for (int k = 0; k < 2; ++k) {
        Osc o;
        Mix(b, Render(0.18, [&](double t) { return o.Sine(90 - 40 * t) * Perc(t, 0.005, 0.05); }), k * 0.22,
            1.0);
    }
    for (int k = 0; k < 3; ++k)
        Mix(b, Bell(MidiHz(88 + 4 * k), 0.5, 0.15, {1, 2.0, 3.0}, 0.3), 0.45 + k * 0.07, 0.45);
    return Room(b, 0.3, 0.5, 0.4);
}

Buffer UpgredeUi() {
    Buffer b;
    Mix(b, Whoosh(0.45, 5, 400, 3500, 0.8), 0, 0.7);
    Mix(b, Clank(0.25, 900, 7), 0.35, 0.6);
    Mix(b, Bell(MidiHz(91), 0.5, 0.15, {1, 2.0, 3.0}, 0.35), 0.42, 0.4);
    return b;
}

Buffer UpgradeJijia() {
    Buffer b;
    Mix(b, Servo(0.7, 300, 700, 13), 0, 0.6);
    Mix(b, Clank(0.3, 600, 14), 0.65, 0.8);
    Mix(b, Clank(0.3, 450, 15), 0.8, 0.7);
    Mix(b,
        LowNoise(
            0.4, 16, [](double) { return 250.0; }, [](double t) { return Perc(t, 0.002, 0.08); }),
        0.8, 0.7);
    return b;
}

// Shared by the mid-level and max-level upgrade sounds. Note k starts at k * step, and an empty
// list gives back the default Buffer. No room effect is added here, so callers can layer more
// sounds first.
Buffer UpgradeArpeggio(const std::vector<double>& notes, double step, double hold) {
    Buffer b;
    for (size_t k = 0; k < notes.size(); ++k) {
        Osc o;
        double f = MidiHz(notes[k]);
        // Inner notes last one and a half steps so that they run into each other; the last one
        // uses hold instead.
        double len = k + 1 == notes.size() ? hold : step * 1.5;
        Mix(b,
            Render(
                len + 0.2,
                [&, f, len](double t) { return o.Square(f, 0.25) * Adsr(t, 0.005, 0.05, 0.6, 0.15, len); }),
            k * step, 0.4);
    }
    return b;
}

Buffer UpgredeMidLevel() {
    Buffer b = UpgradeArpeggio({60, 64, 67, 72, 76}, 0.08, 0.5);
    // The bell starts at 0.32 s together with the fifth arpeggio note, 4 * 0.08. A change to the
    // step above has to move it too.
    Mix(b, Bell(MidiHz(88), 0.6, 0.2, {1, 2.0, 3.0}, 0.3), 0.32, 0.5);
    return Room(b, 0.3, 0.5, 0.4);
}

Buffer UpgredeMaxLevel() {
    Buffer b;
    Mix(b, Whoosh(0.5, 17, 300, 6000, 1.2), 0, 0.5);
    // Offset by 0.1 s, the seventh note begins at 0.52 s, just ahead of the bell chord at 0.6.
    Mix(b, UpgradeArpeggio({60, 64, 67, 72, 76, 79, 84}, 0.07, 1.0), 0.1, 1.0);
    for (double n : {84.0, 88.0, 91.0, 96.0})
        Mix(b, Bell(MidiHz(n), 1.0, 0.35, {1, 2.0, 3.0, 4.1}, 0.3), 0.6, 0.3);
    return Room(b, 0.35, 0.7, 0.5);
}

Buffer CompleteLevel() {
    Buffer b;
    const double notes[3] = {79, 84, 88};
    for (int k = 0; k < 3; ++k) {
        double len = k == 2 ? 0.6 : 0.1;
        Osc o, o2;
        double f = MidiHz(notes[k]);
        Mix(b,
            Render(len + 0.3,
                   [&, f, len](double t) {
                       return (0.6 * o.Triangle(f) + 0.3 * o2.Square(f * 0.5, 0.4)) *
                              Adsr(t, 0.005, 0.08, 0.6, 0.25, len);
                   }),
            k * 0.13, 0.6);
    }
    Mix(b, Bell(MidiHz(100), 0.6, 0.2, {1, 2.0, 3.0}, 0.3), 0.28, 0.4);
    return Room(b, 0.3, 0.5, 0.4);
}

Buffer CountDown() {
    Osc o;
    return Render(0.3, [&](double t) {
        // The sine is computed straight from t, which works because its frequency is constant. A
        // gliding pitch needs an oscillator that carries its phase, as elsewhere here.
        return (0.7 * o.Square(880, 0.5) * 0.5 + 0.5 * std::sin(kTwoPi * 880 * t)) *
               Adsr(t, 0.003, 0.05, 0.8, 0.05, 0.2);
    });
}

Buffer StartGo() {
    Osc a, c, d;
    Buffer b = Render(0.9, [&](double t) {
        double v = 0.4 * a.Square(1760, 0.5) + 0.3 * c.Square(1318.5, 0.5) + 0.3 * d.Sine(880);
        return v * Adsr(t, 0.004, 0.1, 0.8, 0.25, 0.6) * 0.6;
    });
    Mix(b, Whoosh(0.6, 18, 800, 6000, 0.9), 0.05, 0.3);
    return b;
}

Buffer Fuelout() {
    // A clock-like tick followed by two urgent pips.
    Buffer b;
    Mix(b,
        BandNoise(
            0.03, 19, [](double) { return 3000.0; }, 4, [](double t) { return Perc(t, 0.0005, 0.005); }),
        0, 0.8);
    for (int k = 0; k < 2; ++k) {
        Osc o;
        Mix(b,
            Render(0.09,
                   [&](double t) { return o.Square(1245, 0.5) * Adsr(t, 0.002, 0.02, 0.7, 0.02, 0.06); }),
            0.12 + k * 0.13, 0.5);
    }
    return b;
}

Buffer Warming() {
    // Two-tone alarm.
    Osc o;
    return Render(1.2, [&](double t) {
        // Each 0.3 s cycle spends half its time on either tone, so the 1.2 s render holds four
        // whole cycles.
        double f = std::fmod(t, 0.3) < 0.15 ? 960 : 720;
        return o.Square(f, 0.5) * 0.45 * Adsr(t, 0.01, 0.1, 1, 0.1, 1.1);
    });
}

Buffer LastLap() {
    Buffer b;
    // A lap bell rung three times, then a rising horn.
    for (int k = 0; k < 3; ++k) Mix(b, Bell(MidiHz(86), 0.5, 0.18, {1, 2.76, 5.4}, 0.45), k * 0.18, 0.6);
    Osc a, c;
    Biquad lp;
    Mix(b,
        Render(0.9,
               [&](double t) {
                   // The horn slides up five semitones, from note 67 to 72, in 0.4 s and then
                   // stays there. The clamp on the cutoff likewise holds it at 3700 Hz after 0.3
                   // s.
                   double f = MidiHz(67) * std::pow(2.0, std::min(1.0, t / 0.4) * 5.0 / 12);
                   lp.Lowpass(700 + 3000 * std::min(1.0, t / 0.3));
                   return lp.Process(0.5 * a.Saw(f) + 0.5 * c.Saw(f * 1.5)) *
                          Adsr(t, 0.05, 0.1, 0.8, 0.2, 0.7);
               }),
        0.55, 0.5);
    return Room(b, 0.3, 0.6, 0.4);
}

Buffer Null() {
    // The empty slot: a soft, dull tap.
    Osc o;
    return Render(0.12, [&](double t) { return o.Sine(220 - 80 * t) * Perc(t, 0.002, 0.03); });
}

}  // namespace sfx
