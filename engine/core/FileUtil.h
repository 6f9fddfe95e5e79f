#pragma once
// File helpers of the engine. AtomicFile.h writes a file piece by piece.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Writes `data` to a temporary file beside `path`, flushes it to disk and
// renames it over `path`, then flushes the folder, so a crash or a full disk
// leaves either the old file or the new one, never a partial one. The
// temporary file gets a fresh name and is made, never opened: a file or link
// left under some name beside `path` is not written through. The folder is
// made if needed. On failure returns false, fills `error` and leaves `path`
// untouched.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& data, std::string* error = nullptr);

// The whole file, or nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace engine
