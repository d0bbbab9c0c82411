/*
 * Turns the text of a family metadata file into per-frame settings, refusing the whole file at its
 * first mistake. Parse reads the JSON, takes the shared defaults first and then gives each named
 * frame a copy of them to overwrite. The helpers report a bad value by throwing FieldError, which
 * Parse catches and turns into a message, so callers see an empty result, not an exception. For
 * answers lookups afterwards and falls back to the defaults.
 */
#include "platform/ui/art/SpriteFamilyMetadata.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Carries the path of the bad field, built up as the readers descend, so a wrong third border
// value is reported as "frames.btn.border[2]".
struct FieldError {
    std::string field, what;
};

float Number(const json& node, const std::string& field) {
    if (!node.is_number()) throw FieldError{field, "expected a number, found " + node.dump()};
    return node.get<float>();
}

// Reads the keys it knows into `out`, starting from `out`'s values; an unknown
// key is an error so that a typo ("boder") does not pass silently.
void ReadSettings(const json& node, const std::string& path, SpriteFrameSettings& out) {
    // A throw part-way leaves `out` half written; that does no harm because Parse then drops the
    // whole metadata object.
    if (!node.is_object()) throw FieldError{path, "expected an object, found " + node.dump()};
    for (const auto& [key, value] : node.items()) {
        const std::string field = path + "." + key;
        if (key == "border") {
            if (!value.is_array() || value.size() != 4)
                throw FieldError{field,
                                 "expected 4 numbers [left, bottom, right, top], found " + value.dump()};
            float b[4];
            for (int i = 0; i < 4; ++i) {
                b[i] = Number(value[i], field + "[" + std::to_string(i) + "]");
                if (b[i] < 0) throw FieldError{field, "borders cannot be negative"};
            }
            // The array order matches the member order of SpriteBorder, so reordering either one
            // would silently swap insets.
            out.border = {b[0], b[1], b[2], b[3]};
        } else if (key == "pivot") {
            if (!value.is_array() || value.size() != 2)
                throw FieldError{field, "expected 2 numbers [x, y], found " + value.dump()};
            out.pivot = {Number(value[0], field + "[0]"), Number(value[1], field + "[1]")};
        } else if (key == "resolution") {
            out.resolution = Number(value, field);
            if (out.resolution <= 0 || out.resolution > 4)
                throw FieldError{field, "expected a number in (0, 4], found " + value.dump()};
        } else if (key == "pixelsPerUnit") {
            out.pixelsPerUnit = Number(value, field);
            if (out.pixelsPerUnit <= 0)
                throw FieldError{field, "expected a positive number, found " + value.dump()};
        } else {
            throw FieldError{field, "unknown setting (known: border, pivot, resolution, pixelsPerUnit)"};
        }
    }
}

}  // namespace

// The reference points into this object, so it must not outlive it or a change to `frames`.
const SpriteFrameSettings& SpriteFamilyMetadata::For(std::string_view frame) const {
    auto it = frames.find(frame);
    return it == frames.end() ? defaults : it->second;
}

std::optional<SpriteFamilyMetadata> SpriteFamilyMetadata::Parse(std::string_view text,
                                                                const std::string& fileName,
                                                                std::string* error) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        if (error) *error = fileName + ": not valid JSON (byte " + std::to_string(e.byte) + ")";
        return std::nullopt;
    }
    SpriteFamilyMetadata meta;
    try {
        if (!root.is_object()) throw FieldError{"(top level)", "expected an object"};
        for (const auto& [key, value] : root.items()) {
            if (key == "defaults") {
                ReadSettings(value, "defaults", meta.defaults);
            } else if (key == "frames") {
                if (!value.is_object()) throw FieldError{"frames", "expected an object of frame names"};
            } else if (key != "comment") {
                throw FieldError{key, "unknown key (known: defaults, frames, comment)"};
            }
        }
        // Frames wait until the loop above has ended, so the position of "defaults" in the file
        // does not matter. With a default pivot of [0, 0], a frame that gives only a border keeps
        // pivot (0, 0) and adds its border.
        if (root.contains("frames")) {
            for (const auto& [name, value] : root["frames"].items()) {
                SpriteFrameSettings s = meta.defaults;
                ReadSettings(value, "frames." + name, s);
                meta.frames.emplace(name, s);
            }
        }
    } catch (const FieldError& e) {
        if (error) *error = fileName + ": " + e.field + ": " + e.what;
        return std::nullopt;
    }
    return meta;
}
