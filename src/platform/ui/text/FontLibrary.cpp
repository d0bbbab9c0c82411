/*
 * Finds font files on disk, registers them as named faces and picks the face that draws a
 * character. A list passes from LoadShipped through LoadFile to LoadJson, which feeds
 * AddSearchFolder, AddFace and SetGlyphFallback in that order, because a face's files are looked
 * for only in the folders known at that moment. faces_ owns the current faces and retired_ the
 * replaced ones, while fallback_ holds plain pointers into faces_ and is rebuilt from names
 * whenever a face is added.
 */
#include "platform/ui/text/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace fs = std::filesystem;

FontLibrary::FontLibrary() {
    // A failed start is only logged and construction goes on; ttfStarted_ lets the destructor pair
    // TTF_Quit with a successful TTF_Init, since SDL2_ttf counts its starts.
    if (TTF_Init() == 0)
        ttfStarted_ = true;
    else
        Log::Error("Text", std::string("SDL2_ttf did not start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    faces_.clear();  // handles close before the library shuts down
    retired_.clear();
    if (ttfStarted_) TTF_Quit();
}

void FontLibrary::WarnOnce(const std::string& message) {
    // The whole text is the key: insert reports true only for a new message, so the same problem
    // with another face name still gets its own warning.
    if (warned_.insert(message).second) Log::Warning("Text", message);
}

void FontLibrary::AddSearchFolder(std::string folder) {
    // Folders are compared as plain strings, so "/fonts" and "/fonts/" count as two. A repeat
    // returns early and keeps the file index valid.
    if (std::find(searchFolders_.begin(), searchFolders_.end(), folder) != searchFolders_.end()) return;
    searchFolders_.push_back(std::move(folder));
    indexed_ = false;
}

std::string FontLibrary::FindFile(std::string_view file) const {
    if (file.empty()) return {};
    const fs::path wanted(file);
    std::error_code ec;
    // The error_code overloads make a missing or unreadable path count as "not a file" instead of
    // throwing.
    if (wanted.is_absolute()) return fs::is_regular_file(wanted, ec) ? wanted.string() : std::string();
    // Direct hits are tried in folder order before the index, which spares the recursive walk when
    // the name already holds the right subfolder.
    for (const std::string& folder : searchFolders_) {
        const fs::path direct = fs::path(folder) / wanted;
        if (fs::is_regular_file(direct, ec)) return direct.string();
    }
    // The index lists every regular file found, whatever its extension. It is rebuilt only after a
    // new search folder is added, so a file installed later in a subfolder is not noticed by bare
    // name until then.
    if (!indexed_) {
        fileIndex_.clear();
        for (const std::string& folder : searchFolders_) {
            if (!fs::is_directory(folder, ec)) continue;
            for (auto it = fs::recursive_directory_iterator(
                     folder, fs::directory_options::skip_permission_denied, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
                if (it->is_regular_file(ec)) fileIndex_.push_back(it->path().string());
        }
        indexed_ = true;
    }
    // A bare name or a partial path matches the end of an indexed path.
    const std::string suffix = "/" + wanted.generic_string();
    // The leading slash makes whole path parts match: "Sans.ttf" finds "/fonts/a/Sans.ttf" but not
    // "/fonts/a/DejaVuSans.ttf". The size test comes first because the subtraction would wrap
    // round on a shorter path.
    for (const std::string& path : fileIndex_)
        if (path.size() >= suffix.size() &&
            path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
            return path;
    return {};
}

bool FontLibrary::AddFace(const std::string& name, const std::vector<std::string>& files, int index) {
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string path = FindFile(files[i]);
        if (path.empty()) continue;
        if (i > 0)
            WarnOnce("font '" + name + "': " + files[0] + " not found (see scripts/install-deps.sh); using " +
                     files[i]);
        // Reached only once a file was found, so a failed call leaves an existing face of that
        // name in place. For a new name this creates an empty slot, filled just below.
        auto& slot = faces_[name];
        // Glyphs and blocks may still point at a replaced face: keep it alive.
        if (slot) retired_.push_back(std::move(slot));
        slot = std::make_unique<FontFace>(name, path, index);
        // Fallback pointers may refer to a replaced face.
        SetGlyphFallback(fallbackNames_);
        return true;
    }
    std::string list;
    for (const std::string& f : files) list += (list.empty() ? "" : ", ") + f;
    WarnOnce("font '" + name + "': none of [" + list + "] found under the font folders");
    return false;
}

void FontLibrary::SetGlyphFallback(std::vector<std::string> names) {
    // The names are kept as well as the pointers: one with no face yet is skipped here, then
    // picked up when AddFace repeats this call. The parameter is a copy, so passing fallbackNames_
    // itself works.
    fallbackNames_ = std::move(names);
    fallback_.clear();
    for (const std::string& n : fallbackNames_)
        if (FontFace* f = Find(n)) fallback_.push_back(f);
}

FontFace* FontLibrary::Find(std::string_view name) const {
    auto it = faces_.find(name);
    return it == faces_.end() ? nullptr : it->second.get();
}

FontFace* FontLibrary::Resolve(std::string_view name) {
    if (FontFace* f = Find(name)) return f;
    if (faces_.empty()) return nullptr;
    FontFace* body = Find("Body");
    // The map is sorted, so without "Body" the first name in order wins: of "Display" and "CJK",
    // "CJK" is chosen.
    FontFace* chosen = body ? body : faces_.begin()->second.get();
    WarnOnce("no font named '" + std::string(name) + "'; using '" + chosen->name() + "'");
    return chosen;
}

FontFace* FontLibrary::FaceFor(FontFace* primary, char32_t c) const {
    if (!primary || primary->HasGlyph(c)) return primary;
    // The primary face was already asked above, so it is skipped if it is also in the fallback
    // list.
    for (FontFace* f : fallback_)
        if (f != primary && f->HasGlyph(c)) return f;
    return primary;
}

// Entries take effect as they are read: if faces[2] is malformed, the search folders and faces 0
// and 1 stay registered although the result is false. A face without a font file does not stop the
// reading.
bool FontLibrary::LoadJson(std::string_view text, std::string_view sourceName, std::string* error) {
    const std::string source(sourceName);
    auto fail = [&](const std::string& message) {
        if (error) *error = source + ": " + message;
        Log::Error("Text", source + ": " + message);
        return false;
    };
    // With exceptions turned off, a syntax error gives a discarded value, which the next line
    // tests.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    if (doc.contains("searchFolders")) {
        const auto& folders = doc["searchFolders"];
        if (!folders.is_array()) return fail("searchFolders: expected a list of folders");
        for (size_t i = 0; i < folders.size(); ++i) {
            if (!folders[i].is_string())
                return fail("searchFolders[" + std::to_string(i) + "]: expected a folder name");
            AddSearchFolder(folders[i].get<std::string>());
        }
    }
    if (!doc.contains("faces") || !doc["faces"].is_array()) return fail("faces: expected a list of faces");
    bool allFound = true;
    const auto& faces = doc["faces"];
    for (size_t i = 0; i < faces.size(); ++i) {
        const std::string where = "faces[" + std::to_string(i) + "]";
        const auto& face = faces[i];
        if (!face.is_object()) return fail(where + ": expected an object");
        if (!face.contains("name") || !face["name"].is_string() || face["name"].get<std::string>().empty())
            return fail(where + ".name: expected a face name");
        const std::string name = face["name"].get<std::string>();
        if (!face.contains("files") || !face["files"].is_array() || face["files"].empty())
            return fail(where + " (" + name + ").files: expected a list of font files");
        std::vector<std::string> files;
        for (size_t k = 0; k < face["files"].size(); ++k) {
            if (!face["files"][k].is_string())
                return fail(where + " (" + name + ").files[" + std::to_string(k) + "]: expected a file name");
            files.push_back(face["files"][k].get<std::string>());
        }
        int index = 0;
        if (face.contains("index")) {
            if (!face["index"].is_number_integer() || face["index"].get<int>() < 0)
                return fail(where + " (" + name + ").index: expected a face index >= 0");
            index = face["index"].get<int>();
        }
        // AddFace stands on the left of && so that it still runs after an earlier face has failed.
        allFound = AddFace(name, files, index) && allFound;
    }
    // Read after the faces so that their names can be found. Without this key the earlier fallback
    // list stays.
    if (doc.contains("glyphFallback")) {
        const auto& list = doc["glyphFallback"];
        if (!list.is_array()) return fail("glyphFallback: expected a list of face names");
        std::vector<std::string> names;
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i].is_string())
                return fail("glyphFallback[" + std::to_string(i) + "]: expected a face name");
            names.push_back(list[i].get<std::string>());
        }
        SetGlyphFallback(std::move(names));
    }
    if (!allFound && error) *error = source + ": some faces have no font file (see the log)";
    return allFound;
}

bool FontLibrary::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read font list " + path;
        Log::Error("Text", "cannot read font list " + path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return LoadJson(text.str(), path, error);
}

bool FontLibrary::LoadShipped(std::string* error) {
    auto file = Resources::Resolve("UI/Fonts/Fonts", {".json"});
    if (!file) {
        if (error) *error = "no font list resource 'UI/Fonts/Fonts' (looked for a .json)";
        Log::Error("Text", "no font list resource 'UI/Fonts/Fonts' (looked for a .json)");
        return false;
    }
    return LoadFile(*file, error);
}

int FontLibrary::CloseHandles() {
    int n = 0;
    for (auto& [name, face] : faces_) n += face->CloseHandles();
    // Replaced faces may still hold open handles, so they are counted and closed too; the face
    // objects themselves stay valid.
    for (auto& face : retired_) n += face->CloseHandles();
    return n;
}
