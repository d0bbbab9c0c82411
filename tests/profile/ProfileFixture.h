#pragma once
// A clean profile per test: a private data folder, a known device key, the
// small fixture default profile, fresh PlayerData and no hooks attached.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "profile/DesCode.h"
#include "profile/PlayerData.h"
#include "support/EngineFixture.h"

inline void PrintTo(const JsonObject& object, std::ostream* os) {
    *os << JsonValue::Dump(object);
}
inline void PrintTo(const JsonValue& value, std::ostream* os) {
    *os << value.Dump();
}

class ProfileFixture : public EngineFixture {
protected:
    static constexpr const char* kKey = "12345678";

    void SetUp() override {
        EngineFixture::SetUp();  // a private data folder, removed with the session
        dir_ = Application::PersistentDataPath();
        Application::SetResourcesPath(FixturePath("profile"));  // put back by the session
        PlayerPrefs::SetString(DesCode::kPasswordPrefsKey, kKey);
        PlayerData::Hooks::Reset();
        PlayerData::DestroyInstanceForTests();
    }

    void TearDown() override {
        PlayerData::DestroyInstanceForTests();
        PlayerData::Hooks::Reset();
        EngineFixture::TearDown();
    }

    // A restart of the game: the profile is loaded again from the file.
    PlayerData& Reload() {
        PlayerData::DestroyInstanceForTests();
        return PlayerData::Instance();
    }

    std::string ProfilePath() const { return dir_ + "/PlayerData"; }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteFile(const std::string& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }

    // Writes a stored profile as the game would: the JSON enciphered under `key`.
    void StoreProfile(const std::string& json, const std::string& key = kKey) {
        auto cipher = DesCode::EncryptDES(json, key);
        ASSERT_TRUE(cipher);
        WriteFile(ProfilePath(), *cipher + "\n");
    }

    // The stored file deciphered and parsed; a failed check when it is not a profile.
    JsonObject StoredProfile() {
        std::string text = ReadFile(ProfilePath());
        std::string line = text.substr(0, text.find('\n'));
        auto plain = DesCode::DecryptDES(line, kKey);
        if (!plain) {
            ADD_FAILURE() << "the stored profile does not decipher";
            return {};
        }
        auto json = JsonValue::Parse(*plain);
        if (!json || !json->IsObject()) {
            ADD_FAILURE() << "the stored profile is not a JSON object";
            return {};
        }
        return json->AsObject();
    }

    JsonObject FixtureDefault() {
        auto json = JsonValue::Parse(ReadFile(FixturePath("profile/Data/PlayerData.json")));
        return json ? json->AsObject() : JsonObject();
    }

    std::string dir_;
};
