#pragma once
// Shipped assets by path, relative to Application::ResourcesPath().
// A path names a file without its extension, as the game writes it ("Data/LevelData");
// the first existing file among the path itself and the path with one of the known
// extensions is used.
#include <optional>
#include <string>
#include <string_view>

class Resources {
public:
    // The whole text of a text asset, or nothing when no such asset exists.
    static std::optional<std::string> LoadText(std::string_view path);
    // The file behind a path, or nothing. `extensions` lists what may follow the path.
    static std::optional<std::string> Resolve(std::string_view path,
                                              std::initializer_list<std::string_view> extensions = {
                                                  ".txt", ".json", ".csv", ".bytes"});
};
