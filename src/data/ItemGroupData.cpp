/*
 * Turns a group's Content cell into a list of objects to spawn. The cell nests three separators:
 * "|" between objects, "^" between an object's fields and "*" between numbers. Conversion errors
 * raised on the way are caught per object and rethrown as a DataError that gives the object's
 * position.
 */
#include "data/ItemGroupData.h"

#include "foundation/ConvertTool.h"
#include "platform/core/Log.h"

namespace {
std::vector<std::string_view> SplitView(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        pieces.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

// Too few numbers is an error; extra ones are ignored.
std::vector<float> Numbers(std::string_view field, size_t wanted, const char* what) {
    auto pieces = SplitView(field, '*');
    if (pieces.size() < wanted)
        throw ConvertError(std::string(what) + " '" + std::string(field) + "' needs " +
                           std::to_string(wanted) + " numbers");
    std::vector<float> out;
    for (size_t i = 0; i < wanted; ++i) out.push_back(ConvertTool::Parse<float>(pieces[i]));
    return out;
}

// The neutral values are accepted exactly as the authoring tool writes them.
constexpr std::string_view kNoRotation = "0.0* 0.0* 0.0* 1.0";
// Matching this text, or kNoRotation, skips parsing and keeps the struct's default. Other
// spellings go through Numbers.
constexpr std::string_view kUnitScale = "1.0* 1.0* 1.0";
}  // namespace

std::vector<ItemContentStru> ItemGroupData::GetContentList(int id) const {
    const std::string& content = GetProperty("Content", id);
    std::vector<ItemContentStru> list;
    if (content.empty()) {
        Log::Error("Data", "no content");
        return list;
    }
    int index = 0;
    // "Cone^1*0*20^" gives a Cone at x 1, z 20 with default rotation and scale: the third field
    // may be empty but its separator must be there. A trailing "|" adds an empty object, which is
    // refused.
    for (std::string_view object : SplitView(content, '|')) {
        try {
            auto fields = SplitView(object, '^');
            if (fields.size() < 3)
                throw ConvertError("'" + std::string(object) +
                                   "' needs a template, a position and a rotation");
            ItemContentStru item;
            item.prefabName = std::string(fields[0]);
            auto p = Numbers(fields[1], 3, "position");
            item.pos = {p[0], p[1], p[2]};
            if (!fields[2].empty() && fields[2] != kNoRotation) {
                auto q = Numbers(fields[2], 4, "rotation");
                item.rotate = {q[0], q[1], q[2], q[3]};
            }
            if (fields.size() > 3 && !fields[3].empty() && fields[3] != kUnitScale) {
                auto s = Numbers(fields[3], 3, "scale");
                item.scale = {s[0], s[1], s[2]};
            }
            if (fields.size() > 4) item.otherInfo = std::string(fields[4]);
            item.pathZ = 0;
            list.push_back(std::move(item));
        } catch (const ConvertError& e) {
            // The index counts from 0, so "object 2" is the third in the cell.
            Fail("Content", id, "object " + std::to_string(index) + ": " + e.what());
        }
        ++index;
    }
    return list;
}

// Takes the last object's z, not the largest, so list order matters: z values 10, 40, 25 give 25.
float ItemGroupData::GetGroupLen(const std::vector<ItemContentStru>& list) {
    return list.empty() ? 0.0f : list.back().pos.z;
}
