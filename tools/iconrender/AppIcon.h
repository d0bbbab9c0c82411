#pragma once
// The game's application icon: a hero portrait scaled to the sizes desktops ask
// for (window icon, launcher, hicolor theme), written as mechakart-<N>.png.
#include <string>

// 0 on success; prints what failed otherwise.
int WriteAppIcons(const std::string& portraitPng, const std::string& outFolder);
