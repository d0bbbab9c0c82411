#pragma once
// The level map's button places: the JSON resource "Data/LevelItemJsonData",
// an object with one key "level<i>" per level (i from 0) whose value is the
// text "x|y|z", the button's local position on the map. The number of keys is
// the number of level buttons.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"

class LevelItemJsonData {
public:
    static constexpr std::string_view kResource = "Data/LevelItemJsonData";

    // Positions by level index. A missing key in the run "level0" .. "level<n-1>",
    // a value that is not three numbers or a document that is not a JSON object
    // throws DataError naming `source`, the key and what was wrong.
    static std::vector<Vector3> Parse(std::string_view text, std::string_view source);
    // Parse of the shipped resource; a missing resource throws DataError too.
    static std::vector<Vector3> Load();
};
