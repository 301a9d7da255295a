#pragma once
// Whole-file reading and writing for the saved readings.

#include <optional>
#include <string>

namespace app {

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes to a temporary file in the same folder, flushes it to disk and
// renames it over the target, so the target is either the old file or the
// whole new one. On failure the temporary file is removed and false returned.
bool WriteFileAtomically(const std::string& path, const std::string& content);

}  // namespace app
