#include "platform/core/DeviceIdentifier.h"

#include <fstream>
#include <random>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
constexpr size_t kMinLength = 8;

bool IsUsable(const std::string& id) {
    if (id.size() < kMinLength) return false;
    for (unsigned char c : id)
        if (c < 0x21 || c > 0x7e) return false;
    return true;
}

std::string ReadMachineId(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    return line;
}

// Not the engine's seedable Random: that one repeats per seed, and every
// installation must get its own identifier.
std::string MakeRandomId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id(32, '0');
    for (char& c : id) c = kHex[digit(device)];
    return id;
}
}  // namespace

std::string DeviceIdentifier::Get() {
    std::string id = ReadMachineId(machineIdPath);
    if (IsUsable(id)) return id;

    id = PlayerPrefs::GetString(kPrefsKey);
    if (IsUsable(id)) return id;

    id = MakeRandomId();
    PlayerPrefs::SetString(kPrefsKey, id);
    // Saved at once: a lost identifier would make everything enciphered under it unreadable.
    if (!PlayerPrefs::Save()) Log::Error("DeviceIdentifier", "the new device identifier could not be kept");
    return id;
}
