#pragma once
// Shared set-up of the fuzz targets: logging off (a fuzzer runs millions of
// inputs), one private scratch folder per process for the files a target writes,
// and the shipped resources as the resources folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process's own under the system's temporary folder, removed at exit.
inline const std::string& Scratch() {
    struct Folder {
        std::string path;
        Folder() {
            path = (std::filesystem::temp_directory_path() / "mk-fuzz-XXXXXX").string();
            if (!mkdtemp(path.data())) std::abort();
        }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder;
    return folder.path;
}

inline void WriteFile(const std::string& path, std::string_view content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

// Quiet logs, a private data folder, the shipped resources.
inline void Init() {
    Log::SetEnabled(false);
    Application::SetPersistentDataPath(Scratch() + "/data");
    std::filesystem::create_directories(Scratch() + "/data");
    Application::SetResourcesPath(MK_SHIPPED_RESOURCES);
}

}  // namespace fuzz
