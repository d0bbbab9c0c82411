#pragma once
// Which sprite families share atlas pages (UI/Sprites/pages.json). Families of
// one group are packed onto pages of their own, so a scene that draws none of
// a group's frames never loads those pages; families not named share the
// common pages.
//
//   { "groups": { "Menu": ["Backdrops", "Levels"], "Race": ["Countdown"] } }
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct AtlasPageGroups {
    std::map<std::string, std::string, std::less<>> groupOf;  // family -> group

    // The family's group; empty for the common pages.
    const std::string& For(std::string_view family) const;

    // Parses `text`; on bad input returns nothing and sets `error` to a message
    // naming `fileName` and the field ("…/pages.json: groups.Menu[2]: …").
    static std::optional<AtlasPageGroups> Parse(std::string_view text, const std::string& fileName,
                                                std::string* error);
};
