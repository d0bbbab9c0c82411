/*
 * Reads and writes whole text files under one data folder. Each operation builds its path through
 * RootPath, which asks the platform for the folder and keeps a copy in the preferences as a
 * fallback. A failed write throws, while a failed read is logged and returned as an empty
 * optional.
 */
#include "foundation/FileTool.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/AtomicFile.h"

namespace {
constexpr std::string_view kDataPathKey = "DataPath";
}

std::string FileTool::RootPath() {
    std::string folder = platformDataPath ? platformDataPath() : Application::PersistentDataPath();
    if (folder.empty()) {
        Log::Warning("FileTool", "the persistent data path is null; using the remembered DataPath");
        folder = PlayerPrefs::GetString(kDataPathKey);
    } else if (PlayerPrefs::GetString(kDataPathKey).empty()) {
        // Stored only while no folder is remembered, so a later, different platform folder is used
        // for that call but does not replace the remembered one.
        PlayerPrefs::SetString(kDataPathKey, folder);
        PlayerPrefs::Save();
    }
    return folder + "/";
}

void FileTool::createORwriteFile(std::string_view fileName, std::string_view info) {
    std::string path = RootPath() + std::string(fileName);
    std::string content(info);
    content += '\n';
    std::string error;
    if (!AtomicFile::Write(path, content, &error)) throw FileError("cannot write " + path + ": " + error);
}

std::optional<std::string> FileTool::ReadFile(std::string_view fileName, bool onlyreadline) {
    std::string path = RootPath() + std::string(fileName);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("FileTool", "cannot read " + path + ": the file is missing or unreadable");
        return std::nullopt;
    }
    if (onlyreadline) {
        std::string line;
        std::getline(in, line);
        // The stream is binary, so getline strips only the '\n'; a first line stored as "abc\r\n"
        // would otherwise come back as "abc\r".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::Warning("FileTool", "cannot read " + path);
        return std::nullopt;
    }
    return text.str();
}

bool FileTool::IsFileExists(std::string_view fileName) {
    std::error_code ec;
    // The error_code overload turns a file system error into false instead of an exception. A
    // directory of that name also gives false.
    return std::filesystem::is_regular_file(RootPath() + std::string(fileName), ec);
}
