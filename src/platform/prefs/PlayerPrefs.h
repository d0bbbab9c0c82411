#pragma once
// The persistent key-value preference store. Values are text; Save() writes the
// whole store atomically (temporary file, then rename) to "prefs.json" in the
// app's data folder. The store is read lazily on first use.
#include <string>
#include <string_view>

class PlayerPrefs {
public:
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Returns false (and logs) when the store could not be written.
    static bool Save();
    // Forgets the in-memory store so that the next read loads the file again
    // (tests and a change of data folder).
    static void Reload();
    static std::string FilePath();
};
