#pragma once
// How a text looks: face, size, colours, effect, alignment and spacing. Sizes
// are in UI units; the glyphs are rasterised at size x the UI scale.
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

enum class TextAlignment { Left, Center, Right };
// Shadow: an offset copy under the text; Outline: a thickened copy under it.
enum class TextEffect { None, Shadow, Outline };

struct TextStyle {
    std::string font = "Body";  // a face name of the FontLibrary ("Display", "Body", "CJK")
    float fontSize = 24;        // UI units: the em size
    Color color = Color::white();
    // When on, each line shades from top to bottom (times `color`).
    bool gradient = false;
    Color gradientTop = Color::white();
    Color gradientBottom = Color(0.75f, 0.75f, 0.75f, 1);
    TextEffect effect = TextEffect::None;
    Color effectColor = Color::black();
    float outlineSize = 2;                  // UI units
    Vector2 shadowOffset = Vector2(2, -2);  // UI units, y up
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1;       // multiple of the face's line height
    float characterSpacing = 0;  // UI units added after every character
    bool richText = false;       // "<color=…>" tags (see RichText)

    bool operator==(const TextStyle&) const = default;
};
