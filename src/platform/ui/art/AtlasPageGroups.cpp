/*
 * Parses the page-group file and answers which group a frame lives on, which groups get copies of
 * it and which groups a scene prefers. Parse checks the text and fills the lists in file order;
 * the lookups then walk those lists, so the order of entries decides ties. SpriteAtlasLibrary asks
 * for homes and copies while it scans the art, and for a scene's preferences when it loads or the
 * scene changes. Bad input makes Parse return nothing, with a message that names the field.
 */
#include "platform/ui/art/AtlasPageGroups.h"

#include <algorithm>
#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

namespace {
// An empty pattern stands for the whole family, so it covers a frame of any name in it.
bool Covers(const AtlasPageGroups::Entry& e, std::string_view family, std::string_view frame) {
    return e.family == family && (e.pattern.empty() || AtlasPageGroups::Matches(e.pattern, frame));
}
}  // namespace

// On a mismatch the latest star swallows one more character and matching resumes behind it. For
// "a*b" and "aXbYb" the star first takes "X", then "Xb", then "XbY", and the last "b" matches the
// end. Earlier stars need no second try, since the latest one can absorb whatever they could.
bool AtlasPageGroups::Matches(std::string_view pattern, std::string_view name) {
    // Greedy match with one remembered star: enough for designers' globs.
    size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        // The star is tested before the literal comparison, so a `*` in the pattern is a wildcard
        // even where the name has one too.
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// The first matching frame entry returns at once; a family entry is only remembered until the list
// ends. With "Race" under RaceHud and "Race/banner_*" under RaceEnd, banner_gold goes to RaceEnd
// even if the family entry comes first. The reference points into `homes` or at a static string,
// so it lasts only while `homes` is unchanged.
const std::string& AtlasPageGroups::HomeOf(std::string_view family, std::string_view frame) const {
    static const std::string common;
    const Entry* familyWide = nullptr;
    for (const Entry& e : homes) {
        if (!Covers(e, family, frame)) continue;
        if (!e.pattern.empty()) return e.group;
        if (!familyWide) familyWide = &e;
    }
    return familyWide ? familyWide->group : common;
}

// Leaves out the home group and repeats, so a frame is not packed twice onto the same group's
// pages.
std::vector<std::string> AtlasPageGroups::CopiesOf(std::string_view family, std::string_view frame) const {
    const std::string& home = HomeOf(family, frame);
    std::vector<std::string> out;
    for (const Entry& e : copies)
        if (Covers(e, family, frame) && e.group != home && std::find(out.begin(), out.end(), e.group) == out.end())
            out.push_back(e.group);
    return out;
}

const std::vector<std::string>& AtlasPageGroups::PreferredBy(std::string_view scene) const {
    static const std::vector<std::string> none;
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto it = scenes.find(scene);
    return it == scenes.end() ? none : it->second;
}

// Parse uses this list to decide which names a scene may mention.
std::vector<std::string> AtlasPageGroups::GroupNames() const {
    std::vector<std::string> out;
    for (const auto* list : {&homes, &copies})
        for (const Entry& e : *list)
            if (std::find(out.begin(), out.end(), e.group) == out.end()) out.push_back(e.group);
    return out;
}

std::optional<AtlasPageGroups> AtlasPageGroups::Parse(std::string_view text, const std::string& fileName,
                                                      std::string* error) {
    auto fail = [&](const std::string& field, const std::string& what) -> std::optional<AtlasPageGroups> {
        if (error) *error = fileName + ": " + field + ": " + what;
        return std::nullopt;
    };
    // With exceptions off, a syntax error gives a discarded value, which the next line turns into
    // a message.
    const ordered_json doc = ordered_json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fail("(file)", "not valid JSON");
    if (!doc.is_object()) return fail("(file)", "expected an object, found " + doc.dump());
    AtlasPageGroups out;
    // groups and copies share one shape: group name -> list of "Family" or "Family/pattern".
    auto readEntries = [&](const std::string& key, const ordered_json& value,
                           std::vector<Entry>& into) -> std::optional<std::string> {
        if (!value.is_object()) return key + ": expected an object of group names, found " + value.dump();
        for (const auto& [group, list] : value.items()) {
            const std::string field = key + "." + group;
            if (group.empty()) return field + ": a group needs a name";
            if (!list.is_array()) return field + ": expected a list of families or frames, found " + list.dump();
            for (size_t i = 0; i < list.size(); ++i) {
                const std::string at = field + "[" + std::to_string(i) + "]";
                if (!list[i].is_string() || list[i].get<std::string>().empty())
                    return at + ": expected a family or \"Family/frame\", found " + list[i].dump();
                const std::string name = list[i].get<std::string>();
                Entry e;
                const size_t slash = name.find('/');
                // Splits at the first slash. Without one, substr takes the full name as the family
                // and the pattern stays empty.
                e.family = name.substr(0, slash);
                if (slash != std::string::npos) e.pattern = name.substr(slash + 1);
                if (e.family.empty() || (slash != std::string::npos && e.pattern.empty()))
                    return at + ": expected a family or \"Family/frame\", found \"" + name + "\"";
                e.group = group;
                e.field = at;
                // Only homes refuse a repeated entry, because a frame has one home. Repeats under
                // copies are harmless, as CopiesOf drops them.
                if (&into == &out.homes)
                    for (const Entry& other : out.homes)
                        if (other.family == e.family && other.pattern == e.pattern)
                            return at + ": " + name + " is already in group " + other.group +
                                   " (frames live on one group's pages; copies go under \"copies\")";
                into.push_back(std::move(e));
            }
        }
        return std::nullopt;
    };
    for (const auto& [key, value] : doc.items()) {
        if (key == "comment") continue;
        if (key == "groups" || key == "copies") {
            // readEntries returns a problem, not a result: a value here means failure.
            if (auto problem = readEntries(key, value, key == "groups" ? out.homes : out.copies)) {
                if (error) *error = fileName + ": " + *problem;
                return std::nullopt;
            }
        } else if (key != "scenes") {
            return fail(key, "unknown key (expected \"groups\", \"copies\" or \"scenes\")");
        }
    }
    // Read after the loop, because a scene may name groups that stand later in the file than
    // "scenes".
    if (doc.contains("scenes")) {
        const ordered_json& scenes = doc["scenes"];
        if (!scenes.is_object()) return fail("scenes", "expected an object of scene names, found " + scenes.dump());
        const std::vector<std::string> known = out.GroupNames();
        for (const auto& [scene, list] : scenes.items()) {
            const std::string field = "scenes." + scene;
            if (!list.is_array()) return fail(field, "expected a list of group names, found " + list.dump());
            std::vector<std::string>& groups = out.scenes[scene];
            for (size_t i = 0; i < list.size(); ++i) {
                const std::string at = field + "[" + std::to_string(i) + "]";
                if (!list[i].is_string()) return fail(at, "expected a group name, found " + list[i].dump());
                const std::string group = list[i].get<std::string>();
                // An unknown group is refused here, since at run time it would just match no copy
                // and say nothing.
                if (std::find(known.begin(), known.end(), group) == known.end())
                    return fail(at, "no group " + group + " under \"groups\" or \"copies\"");
                groups.push_back(group);
            }
        }
    }
    return out;
}
