#pragma once
// Writes float PCM (-1..1) at 44.1 kHz as an Ogg Vorbis file.
#include <string>

#include "Dsp.h"

bool WriteOgg(const std::string& path, const dsp::Buffer& left, const dsp::Buffer* right, float quality,
              std::string& error);

// Peak of a written file as a decoder hears it (lossy coding can overshoot the
// source); negative when the file does not decode.
double DecodedPeak(const std::string& path);
