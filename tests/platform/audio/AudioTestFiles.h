/*
 * Supplies the audio tests with real files on disk. The constructor creates the folder, Tone and
 * Write place files in it by bare name, and dir() is handed to the container loader as the base
 * for those names. The object must outlive any use of its files, since its destructor deletes
 * them.
 */
#pragma once
// Writes small audio files and container descriptions for the audio tests into a
// private temporary folder that is removed afterwards.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class AudioTestFiles {
public:
    AudioTestFiles() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mk-audio-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer; dir_ is set only on
        // success.
        if (mkdtemp(pattern.data())) dir_ = pattern;
    }
    ~AudioTestFiles() {
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(dir_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    AudioTestFiles(const AudioTestFiles&) = delete;
    AudioTestFiles& operator=(const AudioTestFiles&) = delete;

    const std::string& dir() const { return dir_; }

    // A mono 16-bit 44.1 kHz sine tone; returns its file name.
    std::string Tone(const std::string& name, double seconds, double hz = 440, double amplitude = 0.5) {
        const uint32_t rate = 44100, frames = static_cast<uint32_t>(seconds * rate);
        std::ofstream f(dir_ + "/" + name, std::ios::binary);
        // Values are written as they lie in memory, which matches WAV's little-endian layout only
        // on a little-endian machine.
        auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        f.write("RIFF", 4);
        // The RIFF size leaves out its own 8 bytes. A 0.1 s tone has 4410 frames, so 8820 data
        // bytes and a size of 8856.
        u32(36 + frames * 2);
        f.write("WAVEfmt ", 8);
        u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
        f.write("data", 4);
        u32(frames * 2);
        // Going through int16_t keeps negative samples defined; converting a negative double
        // straight to an unsigned type is not.
        for (uint32_t i = 0; i < frames; ++i)
            u16(static_cast<uint16_t>(
                static_cast<int16_t>(amplitude * 32767 * std::sin(6.283185307 * hz * i / rate))));
        return name;
    }

    void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ + "/" + name) << text; }

private:
    std::string dir_;
};
