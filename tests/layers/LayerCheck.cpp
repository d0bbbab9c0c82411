/*
 * Finds upward includes from text and folder names alone, without compiling anything.
 * ReadLayerOrder turns the build file's calls into a vector in which a layer's index is its rank,
 * and CheckLayers resolves quoted includes to files on disk and compares ranks. LayerOf maps both
 * the including file and its target to such an index, so both sides follow the same folder rule.
 * The vector has to keep the call order, because nothing else here records which layer is higher.
 */
#include "layers/LayerCheck.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Newlines are kept so that words on neighbouring lines do not run together. Without this pass a
// commented-out mk_layer call would count as a layer, and a ')' in a comment would end an argument
// list early.
std::string StripCMakeComments(const std::string& text) {
    std::string out;
    bool comment = false;
    for (char c : text) {
        if (c == '#') comment = true;
        if (c == '\n') comment = false;
        if (!comment) out += c;
    }
    return out;
}

// Index of the layer owning `relative` (a path relative to the root), or -1.
// The longest matching folder wins.
int LayerOf(const std::string& relative, const std::vector<LayerSpec>& layers) {
    // The '/' test keeps src/racer/A.h out of the folder src/race. With the folders src/race
    // (length 8) and src/race/hud (length 12), src/race/hud/A.h goes to the owner of the second,
    // whichever is listed first.
    int best = -1;
    size_t bestLength = 0;
    for (size_t i = 0; i < layers.size(); ++i)
        for (const std::string& dir : layers[i].dirs)
            if (relative.size() > dir.size() && relative.compare(0, dir.size(), dir) == 0 &&
                relative[dir.size()] == '/' && dir.size() > bestLength) {
                best = static_cast<int>(i);
                bestLength = dir.size();
            }
    return best;
}
}  // namespace

std::string LayerViolation::Describe() const {
    return file + ":" + std::to_string(line) + ": includes \"" + include + "\" (layer " + includeLayer +
           ") from layer " + fileLayer;
}

std::vector<LayerSpec> ReadLayerOrder(const fs::path& cmakeFile) {
    const std::string text = StripCMakeComments(ReadText(cmakeFile));
    std::vector<LayerSpec> layers;
    static const std::regex call(R"(\bmk_layer\s*\(([^)]*)\))");
    // A definition such as function(mk_layer name) does not match, since no '(' follows the word.
    // mk_layer(high DIR src/high src/side DEPS low) yields the name high and two folders; the DEPS
    // words are dropped, so rank comes from call order alone.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
        std::istringstream words((*it)[1].str());
        LayerSpec layer;
        words >> layer.name;
        std::string word;
        bool inDirs = false;
        while (words >> word) {
            if (word == "DIR") {
                inDirs = true;
            } else if (word == "DEPS") {
                inDirs = false;
            } else if (inDirs) {
                layer.dirs.push_back(word);
            }
        }
        layers.push_back(std::move(layer));
    }
    return layers;
}

LayerReport CheckLayers(const fs::path& root, const std::vector<LayerSpec>& layers) {
    LayerReport report;
    // The backslash before the last quote separates it from the ')', as the two together would end
    // the raw string there; the regex reads it as a plain quote.
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    auto relativeTo = [&](const fs::path& p) { return p.lexically_normal().lexically_relative(root).generic_string(); };
    for (size_t own = 0; own < layers.size(); ++own) {
        for (const std::string& dir : layers[own].dirs) {
            if (!fs::is_directory(root / dir)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
                const std::string ext = entry.path().extension().string();
                if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
                const std::string file = relativeTo(entry.path());
                // A folder of a lower layer nested in this one's belongs to that layer.
                if (LayerOf(file, layers) != static_cast<int>(own)) continue;
                ++report.filesRead;
                std::ifstream in(entry.path());
                std::string text;
                for (int lineNo = 1; std::getline(in, text); ++lineNo) {
                    std::smatch m;
                    if (!std::regex_search(text, m, include)) continue;
                    const std::string path = m[1].str();
                    int target = -1;
                    for (const fs::path& candidate : {root / "src" / path, entry.path().parent_path() / path}) {
                        if (!fs::exists(candidate)) continue;
                        target = LayerOf(relativeTo(candidate), layers);
                        break;
                    }
                    // Reached when neither candidate exists, as for a library header in quotes, or
                    // when the file found lies outside the layers' folders.
                    if (target < 0) continue;
                    ++report.layeredIncludes;
                    // With data at index 2 and race at 5, data including a race header is
                    // reported, while race including data, or a header of its own layer, passes.
                    if (target > static_cast<int>(own))
                        report.violations.push_back(
                            {file, lineNo, path, layers[own].name, layers[static_cast<size_t>(target)].name});
                }
            }
        }
    }
    return report;
}
