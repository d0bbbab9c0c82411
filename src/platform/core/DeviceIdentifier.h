#pragma once
// A stable per-installation identifier text: the machine id when the system
// exposes one, otherwise a random one made once and kept in the preference store.
// Always at least 8 printable ASCII characters.
#include <string>

class DeviceIdentifier {
public:
    static std::string Get();

    // Where the machine id is read from; tests point it elsewhere.
    static inline std::string machineIdPath = "/etc/machine-id";
    // Preference key of the stored fallback identifier.
    static constexpr const char* kPrefsKey = "DeviceIdentifier";
};
