/*
 * Packs text as Base64 over a gzip stream and unpacks it again; mode None hands the text back
 * unchanged. Unpacking undoes the steps in reverse and then checks for UTF-8, so damaged data
 * surfaces as an exception before the JSON parser sees it.
 */
#include <zlib.h>

#include <stdexcept>

#include "gamedata/strongbox/StrongboxPipeline.h"

namespace qmgame::strongbox {
namespace {

constexpr int kGzipWindow = 15 + 16;  // zlib's gzip wrapper

std::string Gzip(const std::string& in) {
  z_stream zs{};
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("gzip set-up failed");
  // deflateBound needs the initialised stream and gives the most bytes one Z_FINISH call can
  // produce. A single deflate call therefore has room to reach Z_STREAM_END, and the string is cut
  // to the real length afterwards.
  std::string out(deflateBound(&zs, static_cast<uLong>(in.size())), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  zs.avail_in = static_cast<uInt>(in.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&zs, Z_FINISH);
  const size_t produced = zs.total_out;
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) throw std::runtime_error("gzip compression failed");
  out.resize(produced);
  return out;
}

std::string Gunzip(const std::string& in) {
  z_stream zs{};
  if (inflateInit2(&zs, kGzipWindow) != Z_OK) throw std::runtime_error("gzip set-up failed");
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  zs.avail_in = static_cast<uInt>(in.size());
  std::string out;
  char buf[16384];
  int rc;
  do {
    zs.next_out = reinterpret_cast<Bytef*>(buf);
    zs.avail_out = sizeof buf;
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) {
      inflateEnd(&zs);
      throw std::runtime_error("not gzip data");
    }
    out.append(buf, sizeof buf - zs.avail_out);
    // Spare room in the buffer with no input left means the stream wants more bytes than there
    // are. A full buffer proves nothing, as inflate may still hold output, so the loop goes round
    // again.
    if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
      inflateEnd(&zs);
      throw std::runtime_error("gzip data cut short");
    }
  } while (rc != Z_STREAM_END);
  inflateEnd(&zs);
  return out;
}

}  // namespace

std::string Compression::Compress(const std::string& text, CompressionMode mode) {
  if (mode == CompressionMode::None) return text;
  return Base64Encode(Gzip(text));
}

std::string Compression::Decompress(const std::string& text, CompressionMode mode) {
  if (mode == CompressionMode::None) return text;
  std::string plain = Gunzip(Base64Decode(text));
  CheckUtf8(plain);
  return plain;
}

}  // namespace qmgame::strongbox
