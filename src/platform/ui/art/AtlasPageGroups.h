#pragma once
// Which sprite frames share atlas pages (UI/Sprites/pages.json). A scene only
// loads the pages it draws from, so art one scene draws lives on pages of its
// own, and a scene that draws a few frames of the common pages gets copies of
// them on its own pages instead of loading the whole common set.
//
//   { "groups": { "Menu": ["Levels"], "RaceHud": ["Race", "Race/notice_*"],
//                 "RaceEnd": ["Race/banner_*"] },
//     "copies": { "RaceHud": ["Icons/coin_icon", "Items/Mission_*"] },
//     "scenes": { "GameScene": ["RaceHud", "RaceEnd"] } }
//
// groups: where frames live. An entry is a family ("Race") or frames of one
// family ("Race/banner_*", `*` matching any run of characters); a frame entry
// wins over its family's. Frames no group names live on the common pages.
// copies: frames that also go on a group's pages (their home stays).
// scenes: the groups a scene draws from, in order of preference: while it is
// active, a frame with a copy in one of them is drawn from that copy.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AtlasPageGroups {
    struct Entry {
        std::string family;
        std::string pattern;  // empty: the whole family
        std::string group;
        std::string field;  // "groups.RaceHud[2]", for messages
    };
    std::vector<Entry> homes;
    std::vector<Entry> copies;
    std::map<std::string, std::vector<std::string>, std::less<>> scenes;

    // The group whose pages hold the frame; empty for the common pages.
    const std::string& HomeOf(std::string_view family, std::string_view frame) const;
    // The other groups that hold a copy of the frame, in the file's order.
    std::vector<std::string> CopiesOf(std::string_view family, std::string_view frame) const;
    // The groups `scene` prefers, best first; none for a scene the file does not name.
    const std::vector<std::string>& PreferredBy(std::string_view scene) const;
    // Every group named, in the file's order, without repeats.
    std::vector<std::string> GroupNames() const;

    // `*` matches any run of characters, everything else itself.
    static bool Matches(std::string_view pattern, std::string_view name);

    // Parses `text`; on bad input returns nothing and sets `error` to a message
    // naming `fileName` and the field ("…/pages.json: groups.Menu[2]: …").
    static std::optional<AtlasPageGroups> Parse(std::string_view text, const std::string& fileName,
                                                std::string* error);
};
