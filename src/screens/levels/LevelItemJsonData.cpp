/*
 * Turns a JSON object of level positions into a vector ordered by level index. Load fetches the
 * resource text and hands it to Parse, which looks the entries up by number and reads each
 * coordinate with ParseFloat. The first entry that does not fit throws, so a caller gets either
 * the whole list or none of it.
 */
#include "screens/levels/LevelItemJsonData.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "data/DataError.h"
#include "platform/resources/Resources.h"

namespace {
bool ParseFloat(std::string_view s, float& out) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    // An empty or blank part is refused here, so "1||3" does not pass with a zero in the middle.
    if (s.empty()) return false;
    // from_chars stops at the first character it cannot use, hence the check that it reached the
    // end: "12px" is refused rather than read as 12.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}
}  // namespace

std::vector<Vector3> LevelItemJsonData::Parse(std::string_view text, std::string_view source) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        throw DataError(source, "", "", "not a JSON object of \"level<i>\": \"x|y|z\" entries");
    std::vector<Vector3> positions;
    positions.reserve(doc.size());
    // Keys are looked up by a built name because the library's default object sorts them as text,
    // which would put level10 before level2. The key count sets the range, so a stray extra key
    // makes the last lookup fail.
    for (size_t i = 0; i < doc.size(); ++i) {
        const std::string key = "level" + std::to_string(i);
        const auto it = doc.find(key);
        if (it == doc.end())
            throw DataError(source, key, "", "missing: the keys must run level0 .. level" + std::to_string(doc.size() - 1));
        if (!it->is_string()) throw DataError(source, key, "", "must be a text \"x|y|z\", not " + it->dump());
        const std::string value = it->get<std::string>();
        size_t start = 0;
        float xyz[3] = {0, 0, 0};
        int count = 0;
        for (;;) {
            const size_t bar = value.find('|', start);
            const std::string_view part = std::string_view(value).substr(start, bar == std::string::npos ? bar : bar - start);
            // The count is tested first, so a fourth part, as in "1|2|3|4", throws before anything
            // is written past xyz.
            if (count == 3 || !ParseFloat(part, xyz[count]))
                throw DataError(source, key, "", "'" + value + "' is not three numbers x|y|z");
            ++count;
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        // Catches too few parts: "5|6" ends the loop with a count of 2.
        if (count != 3) throw DataError(source, key, "", "'" + value + "' is not three numbers x|y|z");
        positions.push_back({xyz[0], xyz[1], xyz[2]});
    }
    return positions;
}

std::vector<Vector3> LevelItemJsonData::Load() {
    const auto text = Resources::LoadText(kResource);
    if (!text) throw DataError(kResource, "", "", "no such resource");
    return Parse(*text, kResource);
}
