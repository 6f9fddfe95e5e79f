/*
 * Turns plain save text into the text of the file and back: AES-256-CBC under Base64, Base64
 * alone, or no change, as the security mode says. Encipherer works in pieces, with Update called
 * for each one in order and Finish once at the end. It returns raw bytes, and whoever drives it
 * must apply Base64 when base64() is true. Decrypt takes the whole text at once and has to mirror
 * the choices made in Encipherer's constructor.
 */
#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "foundation/Base64.h"
#include "foundation/Utf8.h"
#include "gamedata/strongbox/StrongboxPipeline.h"

namespace qmgame::strongbox {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Frees the OpenSSL context on every way out, including the throws below. Copying is barred
// because two copies would free the same pointer.
struct CipherContext {
  CipherContext() : ctx(EVP_CIPHER_CTX_new()) {
    if (!ctx) throw std::runtime_error("no cipher context");
  }
  ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
  CipherContext(const CipherContext&) = delete;
  CipherContext& operator=(const CipherContext&) = delete;
  EVP_CIPHER_CTX* ctx;
};

std::string Decipher(std::string_view in, const Cryptography::KeyMaterial& km) {
  CipherContext c;
  if (EVP_CipherInit_ex(c.ctx, EVP_aes_256_cbc(), nullptr, km.key, km.iv, 0) != 1)
    throw std::runtime_error("cipher set-up failed");
  EVP_CIPHER_CTX_set_padding(c.ctx, 1);
  std::string out(in.size() + 32, '\0');
  int n1 = 0, n2 = 0;
  if (EVP_CipherUpdate(c.ctx, reinterpret_cast<unsigned char*>(out.data()), &n1,
                       reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) != 1)
    throw std::runtime_error("cipher update failed");
  // The last block is held back until this call, since its padding tells how many of its bytes
  // count. For 100 bytes of plain text the input is 112 bytes: the update gives n1 = 96 and this
  // gives n2 = 4.
  if (EVP_CipherFinal_ex(c.ctx, reinterpret_cast<unsigned char*>(out.data()) + n1, &n2) != 1)
    throw std::runtime_error("bad padding (wrong key or damaged text)");
  out.resize(static_cast<size_t>(n1 + n2));
  return out;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) { return base64::Encode(bytes); }

std::string Base64Decode(std::string_view text) {
  // White space is skipped (looked for only when the text does not decode
  // as it stands); the rest is strict.
  try {
    return base64::Decode(text);
  } catch (const std::runtime_error&) {
    // Without white space to blame, the first error stands and is passed on.
    if (std::none_of(text.begin(), text.end(), [](char c) { return IsSpace(c); })) throw;
  }
  std::string cleaned;
  cleaned.reserve(text.size());
  for (char ch : text)
    if (!IsSpace(ch)) cleaned += ch;
  return base64::Decode(cleaned);
}

void CheckUtf8(std::string_view s) {
  if (!utf8::IsValid(s)) throw std::runtime_error("not UTF-8 text");
}

Cryptography::KeyMaterial Cryptography::DeriveKey(const std::string& password, const std::vector<uint8_t>& salt) {
  // The derivation is a pure function of its inputs and costs about a
  // millisecond; every save needs it twice with the same password, so the
  // last result is kept.
  static std::mutex lock;
  static std::string lastPassword;
  static std::vector<uint8_t> lastSalt;
  static KeyMaterial last;
  static bool haveLast = false;
  {
    // The lock is not held during the derivation itself. Two threads that miss together both
    // derive, and for equal inputs they store equal results.
    std::lock_guard guard(lock);
    if (haveLast && lastPassword == password && lastSalt == salt) return last;
  }
  // One derivation yields both parts: bytes 0 to 31 are the key and 32 to 47 the IV. The IV thus
  // follows from password and salt, and Decrypt needs no copy of it in the file.
  unsigned char out[48];
  if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                             static_cast<int>(salt.size()), 1000, sizeof out, out) != 1)
    throw std::runtime_error("key derivation failed");
  KeyMaterial km;
  std::copy(out, out + 32, km.key);
  std::copy(out + 32, out + 48, km.iv);
  std::lock_guard guard(lock);
  lastPassword = password;
  lastSalt = salt;
  last = km;
  haveLast = true;
  return km;
}

std::string Cryptography::Encrypt(const std::string& text, const StrongboxSettings& settings) {
  Encipherer e(settings);
  // Copied at once, because Finish reuses the buffer this view may point into.
  std::string bytes(e.Update(text));
  bytes += e.Finish();
  return e.base64() ? Base64Encode(bytes) : bytes;
}

struct Encipherer::Cipher {
  CipherContext context;
};

// _cipher is set in Aes mode only; Update and Finish take its absence to mean that text passes
// through as it is.
Encipherer::Encipherer(const StrongboxSettings& settings) {
  switch (settings.securityMode) {
    case SecurityMode::Aes: {
      _base64 = true;
      const Cryptography::KeyMaterial km = Cryptography::DeriveKey(settings.Password, StrongboxSettings::salt());
      auto cipher = std::make_unique<Cipher>();
      if (EVP_CipherInit_ex(cipher->context.ctx, EVP_aes_256_cbc(), nullptr, km.key, km.iv, 1) != 1)
        throw std::runtime_error("cipher set-up failed");
      EVP_CIPHER_CTX_set_padding(cipher->context.ctx, 1);
      _cipher = std::move(cipher);
      return;
    }
    case SecurityMode::Base64:
      // With compression the text is Base64 already.
      _base64 = settings.compressionMode != CompressionMode::Gzip;
      return;
    case SecurityMode::None:
      return;
  }
  throw std::runtime_error("unknown security mode");
}

Encipherer::~Encipherer() = default;

// The result points into _bytes, or at the caller's own text when there is no cipher, so it must
// be used before the next Update or Finish. CBC gives out whole blocks only: a first piece of 20
// bytes returns 16, and the other 4 wait for more text or for Finish.
std::string_view Encipherer::Update(std::string_view text) {
  // Empty pieces leave _any unset, so a text made only of them gets no padding block; Decrypt
  // likewise returns empty text untouched.
  if (text.empty()) return {};
  _any = true;
  if (!_cipher) return text;
  _bytes.resize(text.size() + 32);
  int n = 0;
  if (EVP_CipherUpdate(_cipher->context.ctx, reinterpret_cast<unsigned char*>(_bytes.data()), &n,
                       reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size())) != 1)
    throw std::runtime_error("cipher update failed");
  return std::string_view(_bytes.data(), static_cast<size_t>(n));
}

std::string_view Encipherer::Finish() {
  // An empty text stays empty in every mode.
  if (!_any || !_cipher) return {};
  // Padding adds 1 to 16 bytes, so one block comes out here even when the text filled its blocks
  // exactly: 32 bytes of text make 48.
  _bytes.resize(32);
  int n = 0;
  if (EVP_CipherFinal_ex(_cipher->context.ctx, reinterpret_cast<unsigned char*>(_bytes.data()), &n) != 1)
    throw std::runtime_error("cipher finish failed");
  return std::string_view(_bytes.data(), static_cast<size_t>(n));
}

std::string Cryptography::Decrypt(std::string_view text, const StrongboxSettings& settings) {
  if (text.empty()) return std::string(text);
  std::string plain;
  switch (settings.securityMode) {
    case SecurityMode::Aes:
      plain = Decipher(Base64Decode(text), DeriveKey(settings.Password, StrongboxSettings::salt()));
      break;
    case SecurityMode::Base64:
      // The Base64 layer here is the compression's own, and Compression::Decompress removes it;
      // decoding now would leave it raw gzip bytes to decode.
      if (settings.compressionMode == CompressionMode::Gzip) return std::string(text);
      plain = Base64Decode(text);
      break;
    case SecurityMode::None:
      return std::string(text);
    default:
      throw std::runtime_error("unknown security mode");
  }
  // A wrong key can pass the padding check by chance, and the bytes it yields are seldom valid
  // UTF-8.
  CheckUtf8(plain);
  return plain;
}

}  // namespace qmgame::strongbox
