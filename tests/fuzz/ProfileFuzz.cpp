// The profile file. The first byte picks the form of the rest: the file's bytes
// as they are, or a JSON text that is enciphered as the game stores it (so the
// fuzzer reaches the JSON and the value checks, not only the cipher). Loading
// never fails the process; whatever loads survives a save and a reload intact.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "platform/prefs/PlayerPrefs.h"
#include "profile/DesCode.h"
#include "profile/PlayerData.h"

namespace {
constexpr const char* kKey = "12345678";

void ClearDataFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Application::PersistentDataPath(), ec))
        if (entry.path().filename() != "prefs.json") std::filesystem::remove_all(entry.path(), ec);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Init();
    PlayerPrefs::SetString(DesCode::kPasswordPrefsKey, kKey);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view rest = fuzz::Text(data + 1, size - 1);
    std::string content(rest);
    if (data[0] & 1) {
        auto cipher = DesCode::EncryptDES(rest, kKey);
        if (!cipher) return 0;
        content = *cipher + "\n";
    }
    ClearDataFolder();
    const std::string path = Application::PersistentDataPath() + "/PlayerData";
    fuzz::WriteFile(path, content);

    PlayerData::Hooks::Reset();
    PlayerData::DestroyInstanceForTests();
    PlayerData& profile = PlayerData::Instance();
    for (const auto& [key, value] : profile.miniOriginalFileJsonData.members()) {
        try {
            profile.GetProperty(key);
        } catch (const std::exception&) {
        }
    }
    const JsonObject loaded = profile.miniJsonData;
    if (!profile.SaveData()) return 0;
    PlayerData::DestroyInstanceForTests();
    if (!(PlayerData::Instance().miniJsonData == loaded)) std::abort();
    PlayerData::DestroyInstanceForTests();
    return 0;
}
