#pragma once
// Writes a whole file so that readers see either the old or the new content,
// never a torn one: write a temporary sibling, flush it to disk, rename over.
#include <span>
#include <string>
#include <string_view>

namespace AtomicFile {
bool Write(const std::string& path, std::string_view content, std::string* error = nullptr);
// The file is `parts` one after the other (big buffers are written where they
// are, not copied into one string first).
bool Write(const std::string& path, std::span<const std::string_view> parts, std::string* error = nullptr);
}
