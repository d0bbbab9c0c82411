#pragma once
// The description of an audio container: its categories with their start
// volumes and its named items. Read from a JSON text resource:
//
//   { "categories": [ { "name": "Music", "volume": 1.0 }, ... ],
//     "items": [ { "id": "ButtonClick", "category": "Sound", "file": "Sound/ButtonClick.ogg",
//                  "volume": 0.9, "loop": false }, ... ] }
//
// "file" is relative to the folder of the container resource; "volume" (default 1)
// is the item's own gain under the category volume; "loop" defaults to false.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AudioItemConfig {
    std::string id;
    std::string category;
    std::string file;
    float volume = 1;
    bool loop = false;
};

struct AudioCategoryConfig {
    std::string name;
    float volume = 1;
};

struct AudioContainerConfig {
    std::vector<AudioCategoryConfig> categories;
    std::vector<AudioItemConfig> items;

    // Parses `text`; on failure returns nothing and sets `error` to a message that
    // names `source`, the item and the field.
    static std::optional<AudioContainerConfig> Parse(std::string_view text, std::string_view source,
                                                     std::string& error);
};
