// Synthesises every sound and both music loops of the game and writes them as
// 44.1 kHz Ogg Vorbis files, plus the container description that names them.
//
//   soundgen <out-dir> [--only ID] [--wav-dir DIR]
//
// Each sound is levelled to its loudness target (loudest 0.4 s RMS window; whole
// track RMS for music) with peaks held under -1 dBFS, and a table of the levels
// is printed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "Catalogue.h"
#include "OggWriter.h"

namespace {
using namespace dsp;

constexpr double kPeakCeiling = 0.891;     // -1 dBFS before encoding
constexpr double kDecodedCeiling = 0.944;  // -0.5 dBFS after decoding

double ToDb(double v) {
    return v > 0 ? 20 * std::log10(v) : -120;
}

void WriteWav(const std::string& path, const Buffer& l, const Buffer* r) {
    std::ofstream f(path, std::ios::binary);
    int ch = r ? 2 : 1;
    uint32_t rate = 44100, bytes = static_cast<uint32_t>(l.size() * ch * 2);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4), u32(36 + bytes), f.write("WAVEfmt ", 8), u32(16), u16(1),
        u16(static_cast<uint16_t>(ch)), u32(rate), u32(rate * ch * 2), u16(static_cast<uint16_t>(ch * 2)),
        u16(16), f.write("data", 4), u32(bytes);
    for (size_t i = 0; i < l.size(); ++i)
        for (int c = 0; c < ch; ++c) {
            float s = c == 0 ? l[i] : (*r)[i];
            u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
        }
}

std::string JsonEscape(const std::string& s) {
    std::string out;
    for (char c : s) out += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
    return out;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: soundgen <out-dir> [--only ID] [--wav-dir DIR]\n";
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::string only, wavDir;
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--only")
            only = argv[i + 1];
        else if (a == "--wav-dir")
            wavDir = argv[i + 1];
        else {
            std::cerr << "soundgen: unknown option " << a << "\n";
            return 2;
        }
    }
    std::vector<SoundRecipe> recipes = SoundEffects();
    for (auto& m : MusicTracks()) recipes.push_back(std::move(m));
    std::filesystem::create_directories(out / "Sound");
    std::filesystem::create_directories(out / "Music");
    if (!wavDir.empty()) std::filesystem::create_directories(wavDir);

    std::string items;
    std::printf("%-20s %8s %8s %8s %8s\n", "item", "seconds", "loudDb", "rmsDb", "peakDb");
    for (const SoundRecipe& recipe : recipes) {
        std::string file = recipe.category + "/" + recipe.id + ".ogg";
        if (!items.empty()) items += ",\n";
        items += "    {\"id\": \"" + JsonEscape(recipe.id) + "\", \"category\": \"" + recipe.category +
                 "\", \"file\": \"" + file + "\"" + (recipe.loop ? ", \"loop\": true" : "") + "}";
        if (!only.empty() && only != recipe.id) continue;

        Stereo s = recipe.make();
        bool stereo = !s.right.empty();
        if (stereo) s.right.resize(s.left.size(), 0.0f);
        // Loops lose their offset by subtracting the mean, which keeps the seam intact.
        for (Buffer* b : {&s.left, stereo ? &s.right : nullptr}) {
            if (!b) continue;
            if (recipe.loop) {
                double mean = 0;
                for (float v : *b) mean += v;
                mean /= std::max<size_t>(1, b->size());
                for (float& v : *b) v = static_cast<float>(v - mean);
            } else {
                DcBlock(*b);
            }
        }
        if (!recipe.loop) {
            Fade(s.left);
            if (stereo) Fade(s.right);
        }
        // Level, then limit the peaks; limiting lowers the loudness a little, so repeat.
        for (int pass = 0; pass < 3; ++pass) {
            double level = recipe.category == "Music" ? std::max(Rms(s.left), stereo ? Rms(s.right) : 0.0)
                                                      : WindowRms(s.left);
            double gain = DbGain(recipe.targetDb) / std::max(level, 1e-9);
            // Never push a transient more than 6 dB into the limiter.
            double peak = std::max(Peak(s.left), stereo ? Peak(s.right) : 0.0) * gain;
            if (peak > kPeakCeiling * 2) gain *= kPeakCeiling * 2 / peak;
            Scale(s.left, gain);
            if (stereo) Scale(s.right, gain);
            Limit(s.left, stereo ? &s.right : nullptr, kPeakCeiling * 0.98);
        }

        // Encode; when the codec's overshoot would come near full scale, lower the
        // level a little and encode again.
        for (int attempt = 0;; ++attempt) {
            std::string error;
            if (!WriteOgg((out / file).string(), s.left, stereo ? &s.right : nullptr, stereo ? 0.4f : 0.3f,
                          error)) {
                std::cerr << "soundgen: " << recipe.id << ": " << error << "\n";
                return 1;
            }
            double decoded = DecodedPeak((out / file).string());
            if (decoded < kDecodedCeiling || attempt == 4) break;
            Scale(s.left, kDecodedCeiling * 0.97 / decoded);
            if (stereo) Scale(s.right, kDecodedCeiling * 0.97 / decoded);
        }
        if (!wavDir.empty()) WriteWav(wavDir + "/" + recipe.id + ".wav", s.left, stereo ? &s.right : nullptr);
        double loud = recipe.category == "Music" ? Rms(s.left) : WindowRms(s.left);
        std::printf("%-20s %8.2f %8.1f %8.1f %8.1f\n", recipe.id.c_str(), Seconds(s.left), ToDb(loud),
                    ToDb(Rms(s.left)), ToDb(std::max(Peak(s.left), stereo ? Peak(s.right) : 0.0)));
    }
    if (only.empty()) {
        std::ofstream container(out / "AudioContainer.json");
        container << "{\n  \"categories\": [\n    {\"name\": \"Music\", \"volume\": 1.0},\n"
                     "    {\"name\": \"Sound\", \"volume\": 1.0}\n  ],\n  \"items\": [\n"
                  << items << "\n  ]\n}\n";
    }
    return 0;
}
