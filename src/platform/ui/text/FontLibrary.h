#pragma once
// The label faces by name ("Display" for titles and numbers, "Body" for running
// text, "CJK" as the per-glyph fallback for Chinese), found among the system's
// font folders without fontconfig. The list of faces and files is data:
// resources/UI/Fonts/Fonts.json.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/text/FontFace.h"

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Reads a face list:
    //   {"searchFolders": ["/usr/share/fonts"],
    //    "faces": [{"name": "Display", "files": ["Comfortaa-Bold.ttf", "DejaVuSans-Bold.ttf"],
    //               "index": 0}],
    //    "glyphFallback": ["CJK"]}
    // A file name without a folder is looked for under every search folder; the
    // first file that exists wins. Errors name the source and the field.
    bool LoadJson(std::string_view json, std::string_view sourceName, std::string* error = nullptr);
    bool LoadFile(const std::string& path, std::string* error = nullptr);
    // The shipped list, resource "UI/Fonts/Fonts".
    bool LoadShipped(std::string* error = nullptr);

    void AddSearchFolder(std::string folder);
    // Adds (or replaces) a face from the first of `files` that exists. When only a
    // later file exists it is used and a warning says which is missing, once.
    // False when none exists.
    bool AddFace(const std::string& name, const std::vector<std::string>& files, int index = 0);
    // Faces tried, in order, for a character the text's own face lacks.
    void SetGlyphFallback(std::vector<std::string> names);

    FontFace* Find(std::string_view name) const;
    // The named face, else (warned once per name) "Body", else any face; null when there is none.
    FontFace* Resolve(std::string_view name);
    // The face that draws `c` in text set in `primary`: `primary` when it has the
    // glyph, else the first fallback face that has it, else `primary` (whose
    // missing-glyph box is drawn).
    FontFace* FaceFor(FontFace* primary, char32_t c) const;

    // Closes every face's size handles (see FontFace::CloseHandles); the number closed.
    int CloseHandles();

    // Full path of a font file by name or relative path, empty when not found.
    std::string FindFile(std::string_view file) const;
    size_t faceCount() const { return faces_.size(); }

private:
    void WarnOnce(const std::string& message);
    std::vector<std::string> searchFolders_;
    std::map<std::string, std::unique_ptr<FontFace>, std::less<>> faces_;
    std::vector<std::unique_ptr<FontFace>> retired_;
    std::vector<FontFace*> fallback_;
    std::vector<std::string> fallbackNames_;
    std::set<std::string> warned_;
    mutable std::vector<std::string>
        fileIndex_;  // every font file under the search folders, built on first use
    mutable bool indexed_ = false;
    bool ttfStarted_ = false;
};
