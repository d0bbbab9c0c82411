#pragma once
// Small synthesis toolkit for the sound generator: buffers, oscillators,
// envelopes, noise, filters and mixing. Everything is deterministic (seeded noise).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace dsp {

constexpr double kRate = 44100.0;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

using Buffer = std::vector<float>;

struct Stereo {
    Buffer left, right;
};

inline size_t Samples(double seconds) {
    return static_cast<size_t>(std::max(0.0, seconds) * kRate + 0.5);
}
inline double Seconds(const Buffer& b) {
    return b.size() / kRate;
}
inline double MidiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}
inline double DbGain(double db) {
    return std::pow(10.0, db / 20.0);
}

// Renders `seconds` of f(t) (t in seconds).
inline Buffer Render(double seconds, const std::function<double(double)>& f) {
    Buffer out(Samples(seconds));
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(f(i / kRate));
    return out;
}

// Adds `src` into `dst` at `at` seconds, growing dst as needed.
inline void Mix(Buffer& dst, const Buffer& src, double at = 0, double gain = 1) {
    size_t start = Samples(at);
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[start + i] += static_cast<float>(src[i] * gain);
}

inline void Scale(Buffer& b, double gain) {
    for (auto& s : b) s = static_cast<float>(s * gain);
}

// xorshift noise: same seed, same sound.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 2654435761ull + 0x9E3779B97F4A7C15ull) {}
    double Uniform() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return (s_ >> 11) * (1.0 / 9007199254740992.0);
    }
    double Noise() { return 2 * Uniform() - 1; }
    double Range(double a, double b) { return a + (b - a) * Uniform(); }

private:
    uint64_t s_;
};

// Attack-decay-sustain-release over a note of `length` seconds (release after it).
inline double Adsr(double t, double a, double d, double s, double r, double length) {
    if (t < 0) return 0;
    double level;
    if (t < a)
        level = t / a;
    else if (t < a + d)
        level = 1 - (1 - s) * (t - a) / d;
    else
        level = s;
    if (t > length) {
        double held = (length < a) ? length / a : (length < a + d ? 1 - (1 - s) * (length - a) / d : s);
        level = held * std::max(0.0, 1 - (t - length) / r);
    }
    return level;
}

// Percussive envelope: linear attack, exponential decay with time constant tau.
inline double Perc(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

inline double Smooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// Phase-accumulating oscillator with band-limited saw and square (polyBLEP).
class Osc {
public:
    explicit Osc(double phase = 0) : phase_(phase) {}
    double Sine(double hz) {
        double v = std::sin(kTwoPi * phase_);
        Advance(hz);
        return v;
    }
    double Saw(double hz) {
        double dt = hz / kRate;
        double v = 2 * phase_ - 1 - Blep(phase_, dt);
        Advance(hz);
        return v;
    }
    double Square(double hz, double width = 0.5) {
        double dt = hz / kRate;
        double v = phase_ < width ? 1.0 : -1.0;
        v += Blep(phase_, dt);
        double p2 = phase_ - width;
        if (p2 < 0) p2 += 1;
        v -= Blep(p2, dt);
        Advance(hz);
        return v;
    }
    double Triangle(double hz) {
        double v = phase_ < 0.5 ? 4 * phase_ - 1 : 3 - 4 * phase_;
        Advance(hz);
        return v;
    }
    double phase() const { return phase_; }

private:
    void Advance(double hz) {
        phase_ += hz / kRate;
        phase_ -= std::floor(phase_);
    }
    static double Blep(double t, double dt) {
        if (dt <= 0) return 0;
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1;
        }
        if (t > 1 - dt) {
            t = (t - 1) / dt;
            return t * t + t + t + 1;
        }
        return 0;
    }
    double phase_;
};

// RBJ biquad; coefficients may be changed every sample for sweeps.
class Biquad {
public:
    double Process(double x) {
        double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }
    void Lowpass(double hz, double q = 0.707) { Set(hz, q, Kind::Low); }
    void Highpass(double hz, double q = 0.707) { Set(hz, q, Kind::High); }
    // Band-pass with 0 dB peak gain.
    void Bandpass(double hz, double q) { Set(hz, q, Kind::Band); }

private:
    enum class Kind { Low, High, Band };
    void Set(double hz, double q, Kind kind) {
        hz = std::clamp(hz, 10.0, kRate * 0.45);
        double w = kTwoPi * hz / kRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
        double a0 = 1 + alpha;
        switch (kind) {
            case Kind::Low:
                b0_ = (1 - cw) / 2 / a0, b1_ = (1 - cw) / a0, b2_ = b0_;
                break;
            case Kind::High:
                b0_ = (1 + cw) / 2 / a0, b1_ = -(1 + cw) / a0, b2_ = b0_;
                break;
            case Kind::Band:
                b0_ = alpha / a0, b1_ = 0, b2_ = -alpha / a0;
                break;
        }
        a1_ = -2 * cw / a0;
        a2_ = (1 - alpha) / a0;
    }
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class OnePole {
public:
    void Lowpass(double hz) { a_ = std::exp(-kTwoPi * hz / kRate); }
    double Process(double x) { return y_ = (1 - a_) * x + a_ * y_; }

private:
    double a_ = 0, y_ = 0;
};

// Noise through a band-pass whose centre follows centre(t).
inline Buffer BandNoise(double seconds, uint64_t seed, const std::function<double(double)>& centre, double q,
                        const std::function<double(double)>& env) {
    Rng rng(seed);
    Biquad bp;
    return Render(seconds, [&](double t) {
        bp.Bandpass(centre(t), q);
        return bp.Process(rng.Noise()) * env(t);
    });
}

// Noise through a low-pass whose cut-off follows cutoff(t) (explosions, rumble).
inline Buffer LowNoise(double seconds, uint64_t seed, const std::function<double(double)>& cutoff,
                       const std::function<double(double)>& env, double q = 0.8) {
    Rng rng(seed);
    Biquad lp;
    return Render(seconds, [&](double t) {
        lp.Lowpass(cutoff(t), q);
        return lp.Process(rng.Noise()) * env(t);
    });
}

// A struck metal or glass tone: inharmonic partials, higher ones dying sooner.
inline Buffer Bell(double hz, double seconds, double tau,
                   const std::vector<double>& ratios = {1, 2.76, 5.40, 8.93}, double brightness = 0.5) {
    Buffer out(Samples(seconds));
    for (size_t k = 0; k < ratios.size(); ++k) {
        double f = hz * ratios[k];
        if (f > kRate * 0.45) continue;
        double amp = std::pow(brightness, static_cast<double>(k));
        double decay = tau / (1 + k * 0.8);
        for (size_t i = 0; i < out.size(); ++i) {
            double t = i / kRate;
            out[i] += static_cast<float>(amp * std::sin(kTwoPi * f * t) * Perc(t, 0.002, decay));
        }
    }
    return out;
}

// Short feedback-delay room for chimes and music (two combs and an all-pass per channel).
inline Buffer Room(const Buffer& in, double wet, double decay = 0.5, double tail = 0.6) {
    Buffer out(in.size() + Samples(tail), 0.0f);
    const double delays[4] = {0.0297, 0.0371, 0.0411, 0.0437};
    for (double d : delays) {
        size_t n = Samples(d);
        std::vector<double> line(n, 0.0);
        size_t idx = 0;
        double fb = std::pow(0.001, d / (decay * 2.0));
        double lp = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            double x = i < in.size() ? in[i] : 0.0;
            double y = line[idx];
            lp = 0.7 * y + 0.3 * lp;
            line[idx] = x + lp * fb;
            idx = (idx + 1) % n;
            out[i] += static_cast<float>(y * wet * 0.25);
        }
    }
    for (size_t i = 0; i < in.size(); ++i) out[i] += in[i];
    return out;
}

// Fades the first and last samples so that no click starts or ends a sound.
inline void Fade(Buffer& b, double in = 0.002, double out = 0.01) {
    size_t ni = std::min(b.size(), Samples(in)), no = std::min(b.size(), Samples(out));
    for (size_t i = 0; i < ni; ++i) b[i] = static_cast<float>(b[i] * (double(i) / ni));
    for (size_t i = 0; i < no; ++i)
        b[b.size() - 1 - i] = static_cast<float>(b[b.size() - 1 - i] * (double(i) / no));
}

// Makes b loop seamlessly at `length` seconds: what lies past the end is crossfaded
// into the start (sustained sounds) or added onto it (release tails of music).
inline void LoopCrossfade(Buffer& b, double length, double fade) {
    size_t n = Samples(length), f = Samples(fade);
    if (b.size() < n + f) b.resize(n + f, 0.0f);
    for (size_t i = 0; i < f; ++i) {
        double w = double(i) / f;
        b[i] = static_cast<float>(b[i] * w + b[n + i] * (1 - w));
    }
    b.resize(n);
}

inline void LoopWrapTail(Buffer& b, double length) {
    size_t n = Samples(length);
    if (b.size() < n) b.resize(n, 0.0f);
    for (size_t i = n; i < b.size(); ++i) b[(i - n) % n] += b[i];
    b.resize(n);
}

inline double Peak(const Buffer& b) {
    double p = 0;
    for (float s : b) p = std::max(p, static_cast<double>(std::fabs(s)));
    return p;
}

inline double Rms(const Buffer& b) {
    if (b.empty()) return 0;
    double sum = 0;
    for (float s : b) sum += double(s) * s;
    return std::sqrt(sum / b.size());
}

// Loudest RMS over 0.4 s windows (0.1 s hops): what the ear judges a short effect by.
inline double WindowRms(const Buffer& b, double window = 0.4) {
    size_t w = std::min(b.size(), Samples(window)), hop = Samples(0.1);
    if (w == 0) return 0;
    double best = 0;
    for (size_t start = 0;; start += hop) {
        size_t end = std::min(b.size(), start + w);
        double sum = 0;
        for (size_t i = start; i < end; ++i) sum += double(b[i]) * b[i];
        best = std::max(best, std::sqrt(sum / w));
        if (end == b.size()) break;
    }
    return best;
}

}  // namespace dsp

namespace dsp {
// Look-ahead peak limiter: the gain drops just before a peak that would pass
// `ceiling` and recovers over `release` seconds, so transients are tamed without
// clipping. Applied to both channels alike.
inline void Limit(Buffer& left, Buffer* right, double ceiling, double release = 0.06) {
    const size_t n = left.size(), ahead = Samples(0.002);
    std::vector<double> need(n, 1.0);
    for (size_t i = 0; i < n; ++i) {
        double p = std::fabs(left[i]);
        if (right) p = std::max(p, static_cast<double>(std::fabs((*right)[i])));
        if (p > ceiling) need[i] = ceiling / p;
    }
    // Hold each required reduction from `ahead` samples before the peak.
    std::vector<double> gain(n, 1.0);
    double g = 1.0, rel = 1.0 / std::max<size_t>(1, Samples(release));
    for (size_t i = 0; i < n; ++i) {
        double target = 1.0;
        for (size_t k = i; k < std::min(n, i + ahead + 1); ++k) target = std::min(target, need[k]);
        g = target < g ? target : std::min(target, g + rel);
        gain[i] = g;
    }
    for (size_t i = 0; i < n; ++i) {
        left[i] = static_cast<float>(left[i] * gain[i]);
        if (right) (*right)[i] = static_cast<float>((*right)[i] * gain[i]);
    }
}
}  // namespace dsp

namespace dsp {
// Removes any DC offset (pulse waves of uneven width carry one) with a gentle
// high-pass at `hz`, run forwards and backwards so that nothing is delayed.
inline void DcBlock(Buffer& b, double hz = 20) {
    const double r = std::exp(-kTwoPi * hz / kRate);
    for (int pass = 0; pass < 2; ++pass) {
        double x1 = 0, y1 = 0;
        for (size_t k = 0; k < b.size(); ++k) {
            size_t i = pass == 0 ? k : b.size() - 1 - k;
            double x = b[i], y = x - x1 + r * y1;
            x1 = x, y1 = y;
            b[i] = static_cast<float>(y);
        }
    }
}
}  // namespace dsp
