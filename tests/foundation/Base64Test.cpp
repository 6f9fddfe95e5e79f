#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "foundation/Base64.h"

namespace {

using qmgame::base64::Encode;
using qmgame::base64::Encoder;

std::string Streamed(const std::string& bytes, const std::vector<size_t>& pieces) {
  Encoder e;
  std::string out;
  size_t at = 0;
  for (size_t i = 0; at < bytes.size(); ++i) {
    const size_t n = std::min(pieces[i % pieces.size()], bytes.size() - at);
    out += e.Put(std::string_view(bytes).substr(at, n));
    at += n;
  }
  out += e.Finish();
  return out;
}

// However the bytes are cut, the texts together are the one-piece text:
// groups of three that straddle pieces, empty pieces and a short tail.
TEST(Base64Encoder, PiecesOfAnySizeMakeTheOnePieceText) {
  std::mt19937 rng(7);
  const std::vector<std::vector<size_t>> cuts = {{1}, {2}, {3}, {4}, {5}, {1, 0, 2}, {7, 1}, {64, 3, 1}};
  for (size_t length = 0; length < 40; ++length) {
    std::string bytes(length, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    for (const auto& cut : cuts) EXPECT_EQ(Streamed(bytes, cut), Encode(bytes)) << length << " bytes";
  }
  std::string big(300001, '\0');
  for (char& c : big) c = static_cast<char>(rng());
  EXPECT_EQ(Streamed(big, {131072, 99999, 1}), Encode(big));
  Encoder none;
  EXPECT_EQ(none.Finish(), "");
}

}  // namespace
