/*
 * Turns the JSON text of an audio container into an AudioContainerConfig, or into a single error
 * message. Parse reads the categories before the items, because each item is checked against the
 * category names collected so far. The helpers fetch and check one field at a time and throw
 * ParseError at the first problem. Parse catches it, so the caller gets an empty result and a
 * message, with no partly filled configuration.
 */
#include "platform/audio/AudioContainerConfig.h"

#include <nlohmann/json.hpp>
#include <set>

namespace {
using nlohmann::json;

struct ParseError {
    std::string message;
};

// Checks for an object before looking up the id, so it can be called on an entry that is not
// validated yet. For source a.json, index 2 and id Click it gives: a.json item 2 ("Click").
std::string Where(std::string_view source, size_t index, const json& entry) {
    std::string where = std::string(source) + " item " + std::to_string(index);
    if (entry.is_object() && entry.contains("id") && entry["id"].is_string())
        where += " (\"" + entry["id"].get<std::string>() + "\")";
    return where;
}

std::string Text(const json& entry, const char* field, const std::string& where, bool required) {
    // The const operator[] of the JSON library must not be given a missing key, so presence is
    // tested first.
    if (!entry.contains(field)) {
        if (required) throw ParseError{where + ": field \"" + field + "\" is missing"};
        return {};
    }
    const json& v = entry[field];
    if (!v.is_string() || v.get<std::string>().empty())
        throw ParseError{where + ": field \"" + field + "\" must be a non-empty text"};
    return v.get<std::string>();
}

float Volume(const json& entry, const std::string& where) {
    if (!entry.contains("volume")) return 1;
    const json& v = entry["volume"];
    // Both ends are allowed and whole numbers count: 0 and 1 pass, 1.5 and a quoted "0.5" do not.
    if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1)
        throw ParseError{where + ": field \"volume\" must be a number from 0 to 1"};
    return v.get<float>();
}
}  // namespace

std::optional<AudioContainerConfig> AudioContainerConfig::Parse(std::string_view text,
                                                                std::string_view source, std::string& error) {
    // With exceptions switched off, a syntax error comes back as a discarded value instead of
    // being thrown.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = std::string(source) + ": not a JSON object";
        return std::nullopt;
    }
    // Only ParseError is caught below. A new field needs its type tested before get, which throws
    // the library's own exception on a mismatch.
    try {
        AudioContainerConfig config;
        if (!doc.contains("categories") || !doc["categories"].is_array() || doc["categories"].empty())
            throw ParseError{std::string(source) + ": \"categories\" must be a non-empty array"};
        std::set<std::string> categoryNames;
        for (size_t i = 0; i < doc["categories"].size(); ++i) {
            const json& c = doc["categories"][i];
            std::string where = std::string(source) + " category " + std::to_string(i);
            if (!c.is_object()) throw ParseError{where + ": must be an object"};
            // Braced initialisers run left to right, so a bad name is reported before a bad
            // volume.
            AudioCategoryConfig category{Text(c, "name", where, true), Volume(c, where)};
            if (!categoryNames.insert(category.name).second)
                throw ParseError{where + ": category \"" + category.name + "\" is listed twice"};
            config.categories.push_back(std::move(category));
        }
        // Unlike the category list, the item list may be empty.
        if (!doc.contains("items") || !doc["items"].is_array())
            throw ParseError{std::string(source) + ": \"items\" must be an array"};
        std::set<std::string> ids;
        for (size_t i = 0; i < doc["items"].size(); ++i) {
            const json& e = doc["items"][i];
            std::string where = Where(source, i, e);
            if (!e.is_object()) throw ParseError{where + ": must be an object"};
            AudioItemConfig item;
            item.id = Text(e, "id", where, true);
            item.category = Text(e, "category", where, true);
            item.file = Text(e, "file", where, true);
            item.volume = Volume(e, where);
            if (e.contains("loop")) {
                if (!e["loop"].is_boolean())
                    throw ParseError{where + ": field \"loop\" must be true or false"};
                item.loop = e["loop"].get<bool>();
            }
            if (!categoryNames.count(item.category))
                throw ParseError{where + ": field \"category\" names the unknown category \"" +
                                 item.category + "\""};
            if (!ids.insert(item.id).second) throw ParseError{where + ": the id is used by an earlier item"};
            config.items.push_back(std::move(item));
        }
        return config;
    } catch (const ParseError& e) {
        error = e.message;
        return std::nullopt;
    }
}
