#include "foundation/Base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace qmgame::base64 {
namespace {

// Which bytes belong to the alphabet, looked up once per byte.
struct Alphabet {
  bool in[256] = {};
  constexpr Alphabet() {
    for (int c = 'A'; c <= 'Z'; ++c) in[c] = true;
    for (int c = 'a'; c <= 'z'; ++c) in[c] = true;
    for (int c = '0'; c <= '9'; ++c) in[c] = true;
    in[static_cast<unsigned char>('+')] = in[static_cast<unsigned char>('/')] = true;
  }
};
constexpr Alphabet kAlphabet;

}  // namespace

std::string Encode(std::string_view bytes) {
  if (bytes.empty()) return {};
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');  // EVP_EncodeBlock adds a NUL
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string Decode(std::string_view text) {
  if (text.size() % 4 != 0) throw std::runtime_error("not a Base64 text");
  size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  bool ok = true;
  for (size_t i = 0, n = text.size() - padding; i < n; ++i) ok &= kAlphabet.in[p[i]];
  if (!ok) throw std::runtime_error("not a Base64 text");
  if (text.empty()) return {};
  std::string out(text.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) throw std::runtime_error("not a Base64 text");
  // EVP_DecodeBlock counts the bytes that the padding stands in for.
  out.resize(static_cast<size_t>(n) - padding);
  return out;
}

}  // namespace qmgame::base64
