#pragma once
// Files in the app's private data folder; every name is relative to RootPath().
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class FileTool {
public:
    // The data folder followed by "/". The folder is remembered under the
    // preference "DataPath" the first time it is known; when the platform reports
    // none, the remembered folder is used (and the gap is logged).
    static std::string RootPath();

    // Replaces the file with `info` and one line end. The write goes through a
    // temporary file, so a failure leaves the old content; it throws FileError.
    static void createORwriteFile(std::string_view fileName, std::string_view info);
    // The whole text, or only the first line without its line end. Logs and gives
    // nothing when the file cannot be read.
    static std::optional<std::string> ReadFile(std::string_view fileName, bool onlyreadline);
    static bool IsFileExists(std::string_view fileName);

    // Where the platform's data folder comes from (tests replace it).
    static inline std::function<std::string()> platformDataPath;
};

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
