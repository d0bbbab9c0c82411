/*
 * Maps resource paths to files under Application::ResourcesPath() and reads text through that same
 * lookup.
 */
#include "platform/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Application.h"

std::optional<std::string> Resources::Resolve(std::string_view path,
                                              std::initializer_list<std::string_view> extensions) {
    // Paths are game-authored; still, never let one climb out of the resources root.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos) return std::nullopt;
    std::string base = Application::ResourcesPath() + "/" + std::string(path);
    // With an error code, is_regular_file returns false instead of throwing, so a missing or
    // inaccessible candidate is simply passed over.
    std::error_code ec;
    if (std::filesystem::is_regular_file(base, ec)) return base;
    // Order matters: with the default list, a .txt file wins over a .json file of the same name.
    for (std::string_view ext : extensions) {
        std::string candidate = base + std::string(ext);
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An existing but empty file gives an empty string, not nullopt.
    text << in.rdbuf();
    return text.str();
}
