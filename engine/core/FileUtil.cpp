/*
 * Writes a file through AtomicFile and reads one whole into a string, reporting failure through
 * the return value.
 */
#include "engine/core/FileUtil.h"

#include <fstream>

#include "engine/core/AtomicFile.h"

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& data, std::string* error) {
  try {
    AtomicFile file(path);
    file.Append(data);
    file.Commit();
    return true;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);  // a hint: the reading goes on to the end
  if (!ec) text.reserve(static_cast<size_t>(size));
  // The last block usually fails the read yet still holds bytes, hence the gcount test: 70000
  // bytes arrive as 65536 and then 4464.
  char buf[1 << 16];
  while (in.read(buf, sizeof buf) || in.gcount() > 0) text.append(buf, static_cast<size_t>(in.gcount()));
  // Reaching the end sets eof and fail, not bad.
  if (in.bad()) return std::nullopt;
  return text;
}

}  // namespace engine
