#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "gamedata/strongbox/StrongboxPipeline.h"

namespace qmgame::strongbox {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::array<int8_t, 256> DecodeTable() {
  std::array<int8_t, 256> t{};
  t.fill(-1);
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  return t;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

struct CipherContext {
  CipherContext() : ctx(EVP_CIPHER_CTX_new()) {
    if (!ctx) throw std::runtime_error("no cipher context");
  }
  ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
  CipherContext(const CipherContext&) = delete;
  CipherContext& operator=(const CipherContext&) = delete;
  EVP_CIPHER_CTX* ctx;
};

std::string RunAes(const std::string& in, const Cryptography::KeyMaterial& km, bool encrypt) {
  CipherContext c;
  if (EVP_CipherInit_ex(c.ctx, EVP_aes_256_cbc(), nullptr, km.key, km.iv, encrypt ? 1 : 0) != 1)
    throw std::runtime_error("cipher set-up failed");
  EVP_CIPHER_CTX_set_padding(c.ctx, 1);
  std::string out(in.size() + 32, '\0');
  int n1 = 0, n2 = 0;
  if (EVP_CipherUpdate(c.ctx, reinterpret_cast<unsigned char*>(out.data()), &n1,
                       reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) != 1)
    throw std::runtime_error("cipher update failed");
  if (EVP_CipherFinal_ex(c.ctx, reinterpret_cast<unsigned char*>(out.data()) + n1, &n2) != 1)
    throw std::runtime_error(encrypt ? "cipher finish failed" : "bad padding (wrong key or damaged text)");
  out.resize(static_cast<size_t>(n1 + n2));
  return out;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  auto byte = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[k])); };
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t v = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += kAlphabet[v >> 6 & 63];
    out += kAlphabet[v & 63];
  }
  if (const size_t rest = bytes.size() - i; rest > 0) {
    const uint32_t v = byte(i) << 16 | (rest == 2 ? byte(i + 1) << 8 : 0);
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += rest == 2 ? kAlphabet[v >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

std::string Base64Decode(std::string_view text) {
  static const std::array<int8_t, 256> table = DecodeTable();
  std::string out;
  out.reserve(text.size() / 4 * 3);
  uint32_t acc = 0;
  int bits = 0, count = 0, padding = 0;
  for (char ch : text) {
    if (IsSpace(ch)) continue;
    if (ch == '=') {
      ++padding;
      ++count;
      continue;
    }
    const int8_t v = table[static_cast<unsigned char>(ch)];
    if (v < 0 || padding > 0) throw std::runtime_error("not a Base64 text");
    acc = acc << 6 | static_cast<uint32_t>(v);
    bits += 6;
    ++count;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>(acc >> bits & 0xff);
    }
  }
  if (count % 4 != 0 || padding > 2) throw std::runtime_error("not a Base64 text");
  return out;
}

void CheckUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t len;
    uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xe0) == 0xc0) {
      len = 2, cp = c & 0x1f;
    } else if ((c & 0xf0) == 0xe0) {
      len = 3, cp = c & 0x0f;
    } else if ((c & 0xf8) == 0xf0) {
      len = 4, cp = c & 0x07;
    } else {
      throw std::runtime_error("not UTF-8 text");
    }
    if (i + len > s.size()) throw std::runtime_error("not UTF-8 text");
    for (size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xc0) != 0x80) throw std::runtime_error("not UTF-8 text");
      cp = cp << 6 | (cc & 0x3f);
    }
    const uint32_t least = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
    if (cp < least || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) throw std::runtime_error("not UTF-8 text");
    i += len;
  }
}

Cryptography::KeyMaterial Cryptography::DeriveKey(const std::string& password, const std::vector<uint8_t>& salt) {
  unsigned char out[48];
  if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                             static_cast<int>(salt.size()), 1000, sizeof out, out) != 1)
    throw std::runtime_error("key derivation failed");
  KeyMaterial km;
  std::copy(out, out + 32, km.key);
  std::copy(out + 32, out + 48, km.iv);
  return km;
}

std::string Cryptography::Encrypt(const std::string& text, const StrongboxSettings& settings) {
  if (text.empty()) return text;
  switch (settings.securityMode) {
    case SecurityMode::Aes:
      return Base64Encode(RunAes(text, DeriveKey(settings.Password, StrongboxSettings::salt()), true));
    case SecurityMode::Base64:
      if (settings.compressionMode == CompressionMode::Gzip) return text;
      return Base64Encode(text);
    case SecurityMode::None:
      return text;
  }
  throw std::runtime_error("unknown security mode");
}

std::string Cryptography::Decrypt(const std::string& text, const StrongboxSettings& settings) {
  if (text.empty()) return text;
  std::string plain;
  switch (settings.securityMode) {
    case SecurityMode::Aes:
      plain = RunAes(Base64Decode(text), DeriveKey(settings.Password, StrongboxSettings::salt()), false);
      break;
    case SecurityMode::Base64:
      if (settings.compressionMode == CompressionMode::Gzip) return text;
      plain = Base64Decode(text);
      break;
    case SecurityMode::None:
      return text;
    default:
      throw std::runtime_error("unknown security mode");
  }
  CheckUtf8(plain);
  return plain;
}

}  // namespace qmgame::strongbox
