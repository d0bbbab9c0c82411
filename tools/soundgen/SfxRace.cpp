// Race sounds: impacts, blasts, props, engines, tyres, transformations.
#include "SfxParts.h"

using namespace dsp;

namespace sfx {

Buffer Whoosh(double seconds, uint64_t seed, double fromHz, double toHz, double peakAt) {
    Rng rng(seed);
    Biquad bp, bp2;
    return Render(seconds, [&](double t) {
        double u = t / seconds;
        double f = fromHz * std::pow(toHz / fromHz, u);
        bp.Bandpass(f, 1.2);
        bp2.Bandpass(f * 1.9, 2.0);
        double n = rng.Noise();
        double env =
            std::pow(std::sin(kPi * std::min(1.0, u / peakAt * 0.5)), 2) * (1 - Smooth((u - 0.6) / 0.4));
        return (bp.Process(n) + 0.5 * bp2.Process(n)) * env * 1.5;
    });
}

Buffer Clank(double seconds, double hz, uint64_t seed) {
    Buffer b = Bell(hz, seconds, seconds * 0.25, {1, 1.47, 2.09, 2.56, 3.31}, 0.7);
    Mix(b,
        BandNoise(
            0.05, seed, [=](double) { return hz * 3; }, 1.5,
            [](double t) { return Perc(t, 0.0005, 0.01) * 2; }),
        0, 0.8);
    return b;
}

Buffer Servo(double seconds, double fromHz, double toHz, uint64_t seed) {
    Osc o, o2;
    Rng rng(seed);
    Biquad bp;
    return Render(seconds, [&](double t) {
        double u = t / seconds;
        double f = fromHz + (toHz - fromHz) * Smooth(u);
        bp.Bandpass(f * 3, 3);
        double v = 0.5 * o.Saw(f) + 0.3 * o2.Square(f * 2.02, 0.3) + 0.4 * bp.Process(rng.Noise());
        return v * Adsr(t, 0.03, 0.1, 0.8, 0.08, seconds - 0.08) * (0.85 + 0.15 * std::sin(kTwoPi * 30 * t));
    });
}

Buffer Blast(double seconds, uint64_t seed, double brightness, double rumble) {
    Buffer b = LowNoise(
        seconds, seed, [=](double t) { return 150 + brightness * std::exp(-t / (seconds * 0.15)); },
        [=](double t) { return Perc(t, 0.004, seconds * 0.25) * 2.2; }, 0.9);
    // Crackle: sparse sharp grains in the first half.
    Rng rng(seed + 1);
    Biquad hp;
    hp.Highpass(2000);
    Mix(b,
        Render(seconds * 0.6,
               [&](double t) {
                   double grain = rng.Uniform() > 0.996 ? rng.Noise() * 6 : 0;
                   return hp.Process(grain) * std::exp(-t / (seconds * 0.25));
               }),
        0.02, 0.4);
    // Sub thump.
    Osc o;
    Mix(b,
        Render(0.5,
               [&](double t) { return o.Sine(70 * std::exp(-t * 3) + 35) * Perc(t, 0.003, 0.15) * rumble; }),
        0, 1);
    return b;
}

Buffer Debris(double seconds, uint64_t seed, int pieces) {
    Buffer b;
    Rng rng(seed);
    for (int k = 0; k < pieces; ++k)
        Mix(b, Bell(rng.Range(1800, 5000), 0.15, 0.03, {1, 1.6, 2.9}, 0.5), rng.Range(0, seconds - 0.15),
            rng.Range(0.15, 0.4));
    return b;
}

Buffer Bang() {
    // A glove punch: a fat low thump with a slap on top.
    Osc o;
    Buffer b = Render(
        0.4, [&](double t) { return o.Sine(140 * std::exp(-t * 12) + 48) * Perc(t, 0.002, 0.09) * 1.2; });
    Mix(b,
        BandNoise(
            0.12, 301, [](double t) { return 1800 - 8000 * t; }, 0.9,
            [](double t) { return Perc(t, 0.001, 0.025) * 1.8; }),
        0, 0.8);
    return b;
}

Buffer Bomb() {
    return Blast(1.5, 310, 2500, 1.0);
}

Buffer Explosion() {
    Buffer b = Blast(2.4, 320, 3500, 1.2);
    // A second, deeper wave of rumble.
    Mix(b,
        LowNoise(
            2.0, 321, [](double) { return 120.0; },
            [](double t) { return Adsr(t, 0.2, 0.4, 0.5, 1.0, 0.8) * 1.2; }),
        0.15, 0.8);
    Mix(b, Debris(1.5, 322, 8), 0.4, 0.6);
    return b;
}

Buffer MissileExplode() {
    Buffer b;
    // A short incoming whistle, then a sharp bright blast.
    Osc o;
    Mix(b,
        Render(
            0.18,
            [&](double t) { return o.Sine(2600 - 6000 * t) * Adsr(t, 0.02, 0.05, 0.7, 0.02, 0.16) * 0.5; }),
        0, 1);
    Mix(b, Blast(1.3, 330, 6000, 0.8), 0.16, 1);
    return b;
}

Buffer HitBomb() {
    Buffer b = Clank(0.6, 520, 340);
    Mix(b, Blast(1.0, 341, 2000, 0.9), 0.03, 0.8);
    return b;
}

Buffer Shooting() {
    // Launch: a thump, then a rocket hiss climbing away.
    Buffer b = LowNoise(
        0.2, 350, [](double) { return 300.0; }, [](double t) { return Perc(t, 0.002, 0.05) * 1.5; });
    Mix(b, Whoosh(0.9, 351, 900, 4000, 0.35), 0.03, 1.0);
    Rng rng(352);
    Biquad hp;
    hp.Highpass(5000);
    Mix(b,
        Render(0.8,
               [&](double t) { return hp.Process(rng.Noise()) * Adsr(t, 0.02, 0.1, 0.5, 0.4, 0.35) * 0.5; }),
        0.05, 1);
    return b;
}

Buffer Magnet() {
    // A magnetic hum that swells with a slow wobble.
    Osc a, c, lfo;
    Biquad lp;
    return Render(1.1, [&](double t) {
        double wob = lfo.Sine(7);
        double f = 110 * (1 + 0.04 * wob) * (1 + 0.5 * t);
        lp.Lowpass(600 + 900 * (0.5 + 0.5 * wob));
        return lp.Process(0.6 * a.Saw(f) + 0.4 * c.Square(f * 2.003, 0.5)) *
               Adsr(t, 0.15, 0.2, 0.8, 0.3, 0.75);
    });
}

Buffer Shield() {
    // A shimmering chord rising into place, with a phasing sweep.
    Buffer b;
    for (double n : {72.0, 79.0, 84.0, 88.0}) {
        Osc o, o2;
        double f = MidiHz(n);
        Mix(b,
            Render(1.1,
                   [&, f](double t) {
                       double rise = std::pow(2.0, -0.5 * (1 - Smooth(t / 0.25)));
                       return (o.Sine(f * rise) + 0.3 * o2.Sine(f * rise * 2.003)) *
                              Adsr(t, 0.08, 0.3, 0.6, 0.4, 0.6);
                   }),
            0, 0.25);
    }
    Biquad bp;
    Rng rng(360);
    Mix(b,
        Render(1.0,
               [&](double t) {
                   bp.Bandpass(2000 + 1500 * std::sin(kTwoPi * 1.5 * t), 4);
                   return bp.Process(rng.Noise()) * Adsr(t, 0.1, 0.2, 0.5, 0.4, 0.5) * 0.8;
               }),
        0, 1);
    return Room(b, 0.3, 0.6, 0.4);
}

Buffer ShieldBroken() {
    // Glass-like shatter: bright noise bursts and falling shards.
    Buffer b = BandNoise(
        0.5, 370, [](double t) { return 6000 - 5000 * t; }, 1.2,
        [](double t) { return Perc(t, 0.001, 0.07) * 1.8; });
    Rng rng(371);
    for (int k = 0; k < 12; ++k)
        Mix(b, Bell(rng.Range(2500, 7000), 0.2, 0.04, {1, 1.73, 2.91}, 0.5), rng.Range(0.0, 0.6),
            rng.Range(0.15, 0.35));
    Osc o;
    Mix(b,
        Render(0.5,
               [&](double t) {
                   return o.Triangle(MidiHz(84) * std::pow(2.0, -t * 2)) * Perc(t, 0.005, 0.15) * 0.4;
               }),
        0.05, 1);
    return b;
}

Buffer Jump() {
    // A spring: quick upward glide with a wobble.
    Osc o, lfo;
    return Render(0.4, [&](double t) {
        double f =
            220 * std::pow(2.0, 1.6 * std::min(1.0, t / 0.18)) * (1 + 0.06 * lfo.Sine(28) * std::exp(-t * 6));
        return o.Triangle(f) * Perc(t, 0.005, 0.12) * 0.9;
    });
}

Buffer Transmit() {
    // Teleport: FM warble rising then falling, with a sparkle wash.
    Osc carrier, mod;
    Buffer b = Render(1.0, [&](double t) {
        double shape = std::sin(kPi * t / 1.0);
        double f = 400 + 1600 * shape;
        return carrier.Sine(f + 300 * shape * mod.Sine(f * 0.5 + 37)) * Adsr(t, 0.05, 0.2, 0.7, 0.25, 0.75) *
               0.7;
    });
    Mix(b,
        BandNoise(
            1.0, 380, [](double t) { return 5000 + 4000 * std::sin(kPi * t); }, 6,
            [](double t) { return Adsr(t, 0.1, 0.2, 0.5, 0.3, 0.7) * 0.8; }),
        0, 1);
    return Room(b, 0.3, 0.5, 0.3);
}

Buffer ChangeRobot() {
    // Transformation: servo runs, clicks and clanks, a final heavy lock.
    Buffer b;
    Mix(b, Servo(0.35, 250, 600, 390), 0, 0.6);
    Mix(b, Clank(0.2, 800, 391), 0.32, 0.6);
    Mix(b, Servo(0.3, 500, 300, 392), 0.45, 0.55);
    Mix(b, Clank(0.2, 650, 393), 0.72, 0.6);
    Mix(b, Servo(0.35, 350, 900, 394), 0.85, 0.6);
    Mix(b, Clank(0.5, 420, 395), 1.18, 0.9);
    Mix(b,
        LowNoise(
            0.4, 396, [](double) { return 200.0; }, [](double t) { return Perc(t, 0.002, 0.08) * 1.5; }),
        1.18, 0.8);
    return b;
}

// A combustion engine held at one speed: firing pulses at rpmHz with harmonics,
// a rough cycle-to-cycle variation and intake noise. Periodic components sit on
// the loop's grid so that the 2 s loop closes cleanly; the limiter version
// cuts in and out eight times a second.
Buffer Engine(double rpmHz, bool limiter, uint64_t seed) {
    const double loop = 2.0;
    rpmHz = std::round(rpmHz * loop) / loop;
    Rng rng(seed);
    Biquad lp, intake;
    lp.Lowpass(rpmHz * 9, 0.9);
    intake.Bandpass(rpmHz * 14, 2);
    Osc o1, o2, o3, o4;
    Buffer b = Render(loop + 0.3, [&](double t) {
        double rough = 1 + 0.08 * rng.Noise();
        double v = 0.6 * o1.Saw(rpmHz) + 0.45 * o2.Square(rpmHz * 0.5, 0.3) + 0.3 * o3.Sine(rpmHz * 2) +
                   0.2 * o4.Saw(rpmHz * 3);
        double y = lp.Process(v * rough) + 0.25 * intake.Process(rng.Noise());
        if (limiter) {
            double phase = std::fmod(t * 8, 1.0);
            y *= phase < 0.7 ? 1.0 : 0.25;
        }
        return y;
    });
    LoopCrossfade(b, loop, 0.3);
    return b;
}

// Each character's skill has its own element.
Buffer Skill(int character) {
    Buffer b;
    switch (character) {
        case 0: {  // Lumo: light, a bright rising sparkle sweep
            for (int k = 0; k < 8; ++k)
                Mix(b, Bell(MidiHz(84 + k * 2), 0.4, 0.1, {1, 2.0, 3.0}, 0.35), k * 0.05, 0.4);
            Mix(b, Whoosh(0.8, 401, 2000, 9000, 0.6), 0, 0.5);
            return Room(b, 0.35, 0.6, 0.4);
        }
        case 1: {  // Mirel: water, bubbles and a liquid glide
            Rng rng(402);
            for (int k = 0; k < 12; ++k) {
                Osc o;
                double f = rng.Range(300, 900), at = rng.Range(0, 0.8);
                Mix(b,
                    Render(0.08, [&, f](double t) { return o.Sine(f * (1 + 4 * t)) * Perc(t, 0.004, 0.02); }),
                    at, 0.6);
            }
            Mix(b,
                BandNoise(
                    1.0, 403, [](double t) { return 600 + 500 * std::sin(kTwoPi * 3 * t); }, 4,
                    [](double t) { return Adsr(t, 0.1, 0.2, 0.6, 0.3, 0.7); }),
                0, 0.7);
            return b;
        }
        case 2: {  // Rusk: earth, a heavy rumble and rocks
            Mix(b,
                LowNoise(
                    1.2, 404, [](double) { return 160.0; },
                    [](double t) { return Adsr(t, 0.05, 0.3, 0.6, 0.5, 0.6) * 2; }),
                0, 1);
            Osc o;
            Mix(b, Render(0.6, [&](double t) { return o.Sine(55 - 15 * t) * Perc(t, 0.01, 0.25); }), 0, 1);
            Mix(b, Debris(1.0, 405, 6), 0.2, 0.5);
            return b;
        }
        case 3: {  // Wenna: wind, an airy whoosh and a whistle
            Mix(b, Whoosh(1.2, 406, 500, 2500, 0.5), 0, 1);
            Osc o, lfo;
            Mix(b,
                Render(1.0,
                       [&](double t) {
                           return o.Sine(1400 * (1 + 0.1 * lfo.Sine(3)) + 400 * t) *
                                  Adsr(t, 0.2, 0.2, 0.5, 0.3, 0.6) * 0.25;
                       }),
                0.1, 1);
            return b;
        }
        default: {  // Yarro: fire, a roar with crackle
            return FireBall();
        }
    }
}

// Each character's transformation: the shared mechanism plus its own motif.
Buffer Change(int character) {
    static const double motifs[5][3] = {{72, 76, 79}, {67, 71, 74}, {55, 58, 62}, {74, 79, 83}, {64, 67, 71}};
    Buffer b;
    Mix(b, Servo(0.4, 250 + character * 60, 700 + character * 80, 410 + character), 0, 0.6);
    Mix(b, Clank(0.3, 500 + character * 90, 420 + character), 0.38, 0.7);
    Mix(b, Servo(0.3, 600, 350 + character * 40, 430 + character), 0.5, 0.5);
    Mix(b, Clank(0.4, 380 + character * 50, 440 + character), 0.82, 0.8);
    for (int k = 0; k < 3; ++k) {
        Osc o, o2;
        double f = MidiHz(motifs[character][k]);
        Mix(b,
            Render(0.4,
                   [&, f](double t) {
                       return (0.5 * o.Saw(f) + 0.5 * o2.Saw(f * 1.005)) * Adsr(t, 0.01, 0.1, 0.6, 0.15, 0.2);
                   }),
            0.9 + k * 0.09, 0.25);
    }
    return Room(b, 0.2, 0.4, 0.3);
}

Buffer IndoorDoctor() {
    // A heart-monitor beep pair and a warm healing chord.
    Buffer b;
    for (int k = 0; k < 2; ++k) {
        Osc o;
        Mix(b,
            Render(0.12,
                   [&](double t) { return o.Sine(1000) * Adsr(t, 0.003, 0.02, 0.8, 0.02, 0.09) * 0.6; }),
            k * 0.3, 1);
    }
    for (double n : {65.0, 69.0, 72.0, 77.0}) {
        Osc o;
        double f = MidiHz(n);
        Mix(b,
            Render(1.0,
                   [&, f](double t) { return o.Triangle(f) * Adsr(t, 0.2, 0.2, 0.7, 0.4, 0.55) * 0.25; }),
            0.55, 1);
    }
    return Room(b, 0.3, 0.6, 0.4);
}

Buffer Foot(bool left) {
    // A robot's heavy metal footstep; the left foot is a little lower.
    double hz = left ? 180 : 215;
    Osc o;
    Buffer b = Render(
        0.35, [&](double t) { return o.Sine(hz * std::exp(-t * 6) + 40) * Perc(t, 0.002, 0.07) * 1.2; });
    Mix(b, Clank(0.3, left ? 700 : 820, left ? 450 : 451), 0.005, 0.35);
    Mix(b,
        LowNoise(
            0.15, left ? 452 : 453, [](double) { return 900.0; },
            [](double t) { return Perc(t, 0.001, 0.02); }),
        0, 0.6);
    return b;
}

Buffer FlyBoost() {
    // Jet boost: ignition pop, then a roaring, climbing rush.
    Buffer b = LowNoise(
        0.15, 460, [](double) { return 500.0; }, [](double t) { return Perc(t, 0.002, 0.04) * 1.6; });
    Mix(b,
        LowNoise(
            1.3, 461, [](double t) { return 800 + 2500 * t; },
            [](double t) { return Adsr(t, 0.08, 0.3, 0.7, 0.5, 0.8) * 1.5; }),
        0.02, 1);
    Mix(b, Whoosh(1.2, 462, 700, 5000, 0.5), 0.05, 0.7);
    return b;
}

Buffer SpeedUp() {
    // Speed-up: a rising whoosh with a tone that climbs with it.
    Buffer b = Whoosh(1.0, 470, 400, 6000, 0.7);
    Osc o, o2;
    Mix(b,
        Render(0.9,
               [&](double t) {
                   double f = 300 * std::pow(2.0, 2.0 * t / 0.9);
                   return (0.5 * o.Saw(f) + 0.5 * o2.Saw(f * 1.01)) * Adsr(t, 0.1, 0.2, 0.6, 0.3, 0.6) * 0.25;
               }),
        0, 1);
    return b;
}

Buffer CuttleFish() {
    // Ink splat: a wet squelch that sweeps down, and a few bubbles.
    Rng rng(480);
    Biquad bp;
    Buffer b = Render(0.6, [&](double t) {
        bp.Bandpass(1800 * std::exp(-t * 4) + 200, 3);
        return bp.Process(rng.Noise()) * Perc(t, 0.005, 0.15) * 2.5;
    });
    for (int k = 0; k < 5; ++k) {
        Osc o;
        double f = 250 + 90 * k;
        Mix(b, Render(0.07, [&, f](double t) { return o.Sine(f * (1 + 3 * t)) * Perc(t, 0.003, 0.02); }),
            0.25 + k * 0.09, 0.5);
    }
    return b;
}

Buffer FireBall() {
    // A fire whoosh: roaring low noise with crackle.
    Buffer b = LowNoise(
        1.2, 490, [](double t) { return 700 + 1200 * std::sin(kPi * t / 1.2); },
        [](double t) { return Adsr(t, 0.08, 0.3, 0.7, 0.4, 0.8) * 1.8; });
    Rng rng(491);
    Biquad hp;
    hp.Highpass(3000);
    Mix(b,
        Render(1.1,
               [&](double t) {
                   return hp.Process(rng.Uniform() > 0.993 ? rng.Noise() * 5 : 0) *
                          Adsr(t, 0.05, 0.2, 0.8, 0.3, 0.8);
               }),
        0, 0.7);
    Mix(b, Whoosh(0.7, 492, 600, 2500, 0.5), 0, 0.5);
    return b;
}

Buffer Mushroom() {
    // Growing: a cartoon wobble climbing in steps.
    Osc o, lfo;
    return Render(0.8, [&](double t) {
        double step = std::floor(t / 0.1);
        double f = MidiHz(60 + step * 3) * (1 + 0.03 * lfo.Sine(18));
        return o.Square(f, 0.35) * 0.4 * Adsr(t, 0.005, 0.1, 0.8, 0.15, 0.65);
    });
}

Buffer BananaSlip() {
    // A slide whistle dropping, over a short tyre skid.
    Osc o, lfo;
    Buffer b = Render(0.8, [&](double t) {
        double f = 1600 * std::pow(2.0, -2.2 * t / 0.8) * (1 + 0.01 * lfo.Sine(9));
        return o.Sine(f) * Adsr(t, 0.02, 0.1, 0.8, 0.15, 0.65) * 0.6;
    });
    Mix(b,
        BandNoise(
            0.5, 500, [](double t) { return 2200 - 800 * t; }, 6,
            [](double t) { return Adsr(t, 0.02, 0.1, 0.7, 0.2, 0.3); }),
        0.05, 0.6);
    return b;
}

Buffer ShellShoot() {
    // Shell launch: a hollow "thwup", then a rolling rattle.
    Osc o;
    Buffer b = Render(0.2, [&](double t) { return o.Sine(180 + 600 * t) * Perc(t, 0.003, 0.05); });
    Rng rng(510);
    Biquad bp;
    bp.Bandpass(1100, 3);
    Mix(b,
        Render(0.45,
               [&](double t) {
                   return bp.Process(rng.Noise()) * (0.6 + 0.4 * std::sin(kTwoPi * 22 * t)) *
                          Perc(t, 0.02, 0.15) * 1.5;
               }),
        0.08, 0.8);
    return b;
}

Buffer ShellHit() {
    // A hard shell cracking into a car: a sharp clack and a tumble.
    Buffer b = BandNoise(
        0.1, 520, [](double) { return 2400.0; }, 1.5, [](double t) { return Perc(t, 0.0005, 0.015) * 3; });
    Mix(b, Clank(0.35, 950, 521), 0, 0.6);
    Mix(b, Debris(0.4, 522, 4), 0.08, 0.5);
    return b;
}

Buffer ShapeShift() {
    // A morph: a phasing, metallic sweep up.
    Osc a, c, d;
    Biquad bp;
    return Render(1.0, [&](double t) {
        double f = 150 * std::pow(2.0, 2.5 * t);
        bp.Bandpass(400 + 3000 * (0.5 + 0.5 * std::sin(kTwoPi * 2 * t)), 3);
        double v = a.Saw(f) + c.Saw(f * 1.498) + 0.5 * d.Square(f * 0.5, 0.2);
        return bp.Process(v) * Adsr(t, 0.05, 0.2, 0.8, 0.25, 0.75) * 1.2;
    });
}

Buffer CarCrash() {
    Buffer b = Blast(0.8, 530, 4500, 0.8);
    Mix(b, Clank(0.7, 340, 531), 0.01, 0.9);
    Mix(b, Clank(0.5, 760, 532), 0.06, 0.6);
    Mix(b, Debris(0.9, 533, 10), 0.1, 0.7);
    return b;
}

Buffer CarCrashFly() {
    Buffer b = CarCrash();
    Mix(b, Whoosh(0.7, 540, 600, 2500, 0.5), 0.3, 0.7);
    // Landing far away.
    Mix(b,
        LowNoise(
            0.4, 541, [](double) { return 300.0; }, [](double t) { return Perc(t, 0.003, 0.08) * 1.4; }),
        1.1, 0.8);
    Mix(b, Clank(0.3, 400, 542), 1.1, 0.4);
    return b;
}

Buffer Lighting() {
    // Lightning: a sharp crack, then a long rolling rumble.
    Buffer b = BandNoise(
        0.25, 550, [](double) { return 4000.0; }, 0.7, [](double t) { return Perc(t, 0.0005, 0.03) * 3; });
    Mix(b,
        LowNoise(
            2.2, 551, [](double t) { return 400 * std::exp(-t) + 90; },
            [](double t) {
                return Adsr(t, 0.1, 0.4, 0.6, 1.2, 0.8) * (0.7 + 0.3 * std::sin(kTwoPi * 3.3 * t)) * 1.8;
            }),
        0.05, 1);
    Osc o;
    Mix(b,
        Render(0.3, [&](double t) { return o.Sine(2000 * std::exp(-t * 20) + 100) * Perc(t, 0.0005, 0.04); }),
        0, 0.6);
    return b;
}

Buffer Drifting() {
    // Tyre squeal: a narrow noisy band around 1.9 kHz with a trembling tonal
    // squeal inside it. Looped over 2 s.
    const double loop = 2.0;
    Rng rng(560);
    Biquad bp, bp2;
    Osc o, lfo, lfo2;
    Buffer b = Render(loop + 0.3, [&](double) {
        double wob = lfo.Sine(3.5) + 0.5 * lfo2.Sine(7.5);
        bp.Bandpass(1900 + 200 * wob, 8);
        bp2.Bandpass(3800 + 300 * wob, 10);
        double n = rng.Noise();
        double squeal = o.Sine(950 + 60 * wob + 30 * rng.Noise());
        return bp.Process(n) * 2 + bp2.Process(n) * 0.8 + 0.25 * squeal * (0.7 + 0.3 * wob);
    });
    LoopCrossfade(b, loop, 0.3);
    return b;
}

Buffer Stun() {
    // Dizzy: little birds tweeting in a circle over a cartoon bonk.
    Osc bonk;
    Buffer b =
        Render(0.3, [&](double t) { return bonk.Sine(300 * std::exp(-t * 5) + 120) * Perc(t, 0.002, 0.06); });
    for (int k = 0; k < 6; ++k) {
        Osc o, lfo;
        double base = (k % 2) ? 2600 : 3100;
        Mix(b,
            Render(0.14,
                   [&, base](double t) {
                       return o.Sine(base + 500 * lfo.Sine(30)) * Adsr(t, 0.01, 0.03, 0.6, 0.04, 0.09) * 0.45;
                   }),
            0.15 + k * 0.16, 1);
    }
    return b;
}

}  // namespace sfx
