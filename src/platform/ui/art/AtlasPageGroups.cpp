#include "platform/ui/art/AtlasPageGroups.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

const std::string& AtlasPageGroups::For(std::string_view family) const {
    static const std::string common;
    auto it = groupOf.find(family);
    return it == groupOf.end() ? common : it->second;
}

std::optional<AtlasPageGroups> AtlasPageGroups::Parse(std::string_view text, const std::string& fileName,
                                                      std::string* error) {
    auto fail = [&](const std::string& field, const std::string& what) -> std::optional<AtlasPageGroups> {
        if (error) *error = fileName + ": " + field + ": " + what;
        return std::nullopt;
    };
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fail("(file)", "not valid JSON");
    if (!doc.is_object()) return fail("(file)", "expected an object, found " + doc.dump());
    AtlasPageGroups out;
    for (const auto& [key, value] : doc.items()) {
        if (key == "comment") continue;
        if (key != "groups") return fail(key, "unknown key (expected \"groups\")");
        if (!value.is_object()) return fail("groups", "expected an object of group names, found " + value.dump());
        for (const auto& [group, families] : value.items()) {
            const std::string field = "groups." + group;
            if (group.empty()) return fail(field, "a group needs a name");
            if (!families.is_array()) return fail(field, "expected a list of family names, found " + families.dump());
            for (size_t i = 0; i < families.size(); ++i) {
                const std::string at = field + "[" + std::to_string(i) + "]";
                if (!families[i].is_string()) return fail(at, "expected a family name, found " + families[i].dump());
                const std::string family = families[i].get<std::string>();
                auto [it, inserted] = out.groupOf.emplace(family, group);
                if (!inserted)
                    return fail(at, "family " + family + " is already in group " + it->second +
                                        " (a family's frames share one group's pages)");
            }
        }
    }
    return out;
}
