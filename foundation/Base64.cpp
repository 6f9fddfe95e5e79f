#include "foundation/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace qmgame::base64 {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Appends the Base64 text of `bytes` to `out`.
void AppendEncoded(std::string& out, std::string_view bytes) {
  if (bytes.empty()) return;
  const size_t at = out.size();
  out.resize(at + 4 * ((bytes.size() + 2) / 3) + 1);  // EVP_EncodeBlock adds a NUL
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + at),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(at + static_cast<size_t>(n));
}

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string out;
  AppendEncoded(out, bytes);
  return out;
}

std::string_view Encoder::Put(std::string_view bytes) {
  text_.clear();
  if (!waiting_.empty()) {
    const size_t take = std::min(3 - waiting_.size(), bytes.size());
    waiting_.append(bytes.substr(0, take));
    bytes.remove_prefix(take);
    if (waiting_.size() < 3) return text_;
    AppendEncoded(text_, waiting_);
    waiting_.clear();
  }
  const size_t whole = bytes.size() / 3 * 3;
  AppendEncoded(text_, bytes.substr(0, whole));
  waiting_.assign(bytes.substr(whole));
  return text_;
}

std::string_view Encoder::Finish() {
  text_.clear();
  AppendEncoded(text_, waiting_);
  waiting_.clear();
  return text_;
}

std::string Decode(std::string_view text) {
  if (text.size() % 4 != 0) throw std::runtime_error("not a Base64 text");
  if (text.empty()) return {};
  size_t padding = 0;
  while (padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;
  // One pass of OpenSSL's decoder refuses every byte outside the alphabet
  // except "=" anywhere and white space at either end; those two are looked
  // for here.
  if (IsSpace(text.front()) || std::memchr(text.data(), '=', text.size() - padding) != nullptr)
    throw std::runtime_error("not a Base64 text");
  std::string out(text.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0 || static_cast<size_t>(n) != out.size()) throw std::runtime_error("not a Base64 text");
  // EVP_DecodeBlock counts the bytes that the padding stands in for.
  out.resize(static_cast<size_t>(n) - padding);
  return out;
}

}  // namespace qmgame::base64
