// The preference file: any content loads (a damaged file is set aside), every
// text value of a readable file is served, and a save followed by a reload
// serves the same values again.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/prefs/PlayerPrefs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = fuzz::Text(data, size);
    std::error_code ec;
    std::filesystem::remove(PlayerPrefs::FilePath() + ".unreadable", ec);
    fuzz::WriteFile(PlayerPrefs::FilePath(), text);
    PlayerPrefs::Reload();

    std::map<std::string, std::string> expected;
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object())
        for (auto& [key, value] : json.items())
            if (value.is_string()) expected[key] = value.get<std::string>();

    auto check = [&] {
        for (auto& [key, value] : expected)
            if (!PlayerPrefs::HasKey(key) || PlayerPrefs::GetString(key) != value) std::abort();
    };
    check();
    for (auto& [key, value] : expected) PlayerPrefs::GetInt(key, 7);
    PlayerPrefs::SetString("FuzzKey", "kept");
    expected["FuzzKey"] = "kept";
    if (!PlayerPrefs::Save()) return 0;
    PlayerPrefs::Reload();
    check();
    return 0;
}
