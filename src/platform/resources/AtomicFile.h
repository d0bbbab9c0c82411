#pragma once
// Writes a whole file so that readers see either the old or the new content,
// never a torn one: write a temporary sibling, flush it to disk, rename over.
#include <string>
#include <string_view>

namespace AtomicFile {
bool Write(const std::string& path, std::string_view content, std::string* error = nullptr);
}
