#include "platform/prefs/PlayerPrefs.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/resources/AtomicFile.h"

namespace {
struct Store {
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> values;
};

Store& TheStore() {
    static Store store;
    if (!store.loaded) {
        store.loaded = true;
        std::ifstream in(PlayerPrefs::FilePath(), std::ios::binary);
        if (in) {
            std::stringstream text;
            text << in.rdbuf();
            auto json = nlohmann::json::parse(text.str(), nullptr, false);
            if (json.is_object()) {
                for (auto& [key, value] : json.items())
                    if (value.is_string()) store.values[key] = value.get<std::string>();
            } else {
                // Keep the damaged file for inspection; the next save must not bury it.
                in.close();
                std::string aside = PlayerPrefs::FilePath() + ".unreadable";
                std::error_code ec;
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
    for (auto& [key, value] : TheStore().values) json[key] = value;
    std::string error;
    if (!AtomicFile::Write(FilePath(), json.dump(2) + "\n", &error)) {
        Log::Error("PlayerPrefs", "cannot save preferences: " + error);
        return false;
    }
    return true;
}

void PlayerPrefs::Reload() {
    Store& store = TheStore();
    store.values.clear();
    store.loaded = false;
}
