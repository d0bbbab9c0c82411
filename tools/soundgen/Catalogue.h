#pragma once
// Every audio item the generator makes: its id, its category, how loud it should
// sit in the mix and the recipe that synthesises it.
#include <functional>
#include <string>
#include <vector>

#include "Dsp.h"

struct SoundRecipe {
    std::string id;
    std::string category;  // "Sound" or "Music"
    double targetDb;       // loudest 0.4 s RMS window, dBFS (music: whole-track RMS)
    bool loop;
    std::function<dsp::Stereo()> make;  // right empty: mono
};

std::vector<SoundRecipe> SoundEffects();
std::vector<SoundRecipe> MusicTracks();
