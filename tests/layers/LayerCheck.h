#pragma once
// Reads the layer order from the mk_layer calls of a CMake file and every
// `#include "..."` of the sources, and lists each include of a header that
// belongs to a higher layer than the including file. Every layer shares the one
// include root src/, so such an include compiles, and often links, unnoticed.
#include <filesystem>
#include <string>
#include <vector>

struct LayerSpec {
    std::string name;               // "race"
    std::vector<std::string> dirs;  // folders relative to the project root: "src/race", "src/props"
};

struct LayerViolation {
    std::string file;  // relative to the project root
    int line = 0;
    std::string include;
    std::string fileLayer;
    std::string includeLayer;
    // "src/data/X.h:7: includes \"race/Y.h\" (layer race) from layer data"
    std::string Describe() const;
};

struct LayerReport {
    std::vector<LayerViolation> violations;
    int filesRead = 0;
    int layeredIncludes = 0;  // includes that resolved to a file of some layer
};

// The layers in the order of their mk_layer calls (lowest first); throws
// std::runtime_error when the file cannot be read.
std::vector<LayerSpec> ReadLayerOrder(const std::filesystem::path& cmakeFile);

// Checks every .h and .cpp below the layers' folders. Include paths resolve
// against <root>/src first, then against the including file's folder.
LayerReport CheckLayers(const std::filesystem::path& root, const std::vector<LayerSpec>& layers);
