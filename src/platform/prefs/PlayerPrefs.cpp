/*
 * Keeps preferences as strings in one in-memory map and mirrors them to a JSON file. Every access
 * goes through TheStore, which reads the file on the first call; setters and deletions change only
 * memory until Save writes the whole map. Encode and Decode are a pair that carries arbitrary
 * bytes through JSON, so a change to one needs the matching change in the other.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/resources/AtomicFile.h"

namespace {
// JSON text is UTF-8, but a value may be any bytes (a folder path on Linux is).
// Such a value is kept as {"hex": "<two digits a byte>"}, read back unchanged.
bool IsUtf8(const std::string& text) {
    // dump() throws on invalid UTF-8 by default, so a trial dump serves as the check and its text
    // is thrown away.
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

nlohmann::json Encode(const std::string& value) {
    if (IsUtf8(value)) return value;
    static const char* kDigits = "0123456789abcdef";
    std::string hex;
    // The unsigned type keeps both digit indexes within 0 to 15. For example, the bytes 2f ff
    // become "2fff".
    for (unsigned char c : value) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    return nlohmann::json{{"hex", hex}};
}

std::optional<std::string> Decode(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // The order matters: reading a missing key through a const json is undefined, so contains()
    // must come before value["hex"].
    if (!value.is_object() || !value.contains("hex") || !value["hex"].is_string()) return std::nullopt;
    const std::string& hex = value["hex"].get_ref<const std::string&>();
    if (hex.size() % 2 != 0) return std::nullopt;
    auto digit = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        // Accepts only the lowercase digits that Encode writes. For "ff" both digits are 15,
        // giving 15 * 16 + 15 = 255.
        const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes += static_cast<char>(hi * 16 + lo);
    }
    return bytes;
}

struct Store {
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> values;
};

Store& TheStore() {
    static Store store;
    if (!store.loaded) {
        // Set before reading, so a missing or damaged file is tried once and the store then simply
        // starts empty until Reload.
        store.loaded = true;
        std::ifstream in(PlayerPrefs::FilePath(), std::ios::binary);
        if (in) {
            std::stringstream text;
            text << in.rdbuf();
            auto json = nlohmann::json::parse(text.str(), nullptr, false);
            // With exceptions off, a parse error yields a value that is not an object, so broken
            // text and valid JSON of another kind take the same path below.
            if (json.is_object()) {
                // An entry that Decode rejects, such as a bare number, is skipped, and the next
                // Save will not contain it.
                for (auto& [key, value] : json.items())
                    if (auto text = Decode(value)) store.values[key] = *text;
            } else {
                // Keep the damaged file for inspection; the next save must not bury it.
                in.close();
                std::string aside = PlayerPrefs::FilePath() + ".unreadable";
                std::error_code ec;
                // The error_code overload does not throw; a failed rename only shortens the
                // warning.
                std::filesystem::rename(PlayerPrefs::FilePath(), aside, ec);
                Log::Warning("PlayerPrefs", "ignoring unreadable preference file " + PlayerPrefs::FilePath() +
                                                (ec ? "" : " (kept as " + aside + ")"));
            }
        }
    }
    return store;
}
}  // namespace

std::string PlayerPrefs::FilePath() { return Application::PersistentDataPath() + "/prefs.json"; }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto& values = TheStore().values;
    auto it = values.find(key);
    return it == values.end() ? std::string(defaultValue) : it->second;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    TheStore().values[std::string(key)] = std::string(value);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    auto& values = TheStore().values;
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    try {
        // stoi reads a leading number, so "12abc" gives 12; text without one, or a number too
        // large for int, throws and gives the default.
        return std::stoi(it->second);
    } catch (const std::exception&) {
        return defaultValue;
    }
}

void PlayerPrefs::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) { return TheStore().values.count(key) != 0; }

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& values = TheStore().values;
    auto it = values.find(key);
    if (it != values.end()) values.erase(it);
}

bool PlayerPrefs::Save() {
    nlohmann::json json = nlohmann::json::object();
    for (auto& [key, value] : TheStore().values) {
        // JSON keys have no hex form here, so such a name is left out while the other preferences
        // are still written.
        if (!IsUtf8(key)) {
            Log::Error("PlayerPrefs", "a preference name is not text; that preference is not saved");
            continue;
        }
        json[key] = Encode(value);
    }
    std::string error;
    if (!AtomicFile::Write(FilePath(), json.dump(2) + "\n", &error)) {
        Log::Error("PlayerPrefs", "cannot save preferences: " + error);
        return false;
    }
    return true;
}

// Changes not yet saved are lost. The file is not read again here but at the next access.
void PlayerPrefs::Reload() {
    Store& store = TheStore();
    store.values.clear();
    store.loaded = false;
}
