/*
 * Encrypt and Decrypt both go through Run, which copies the salt and vector out of one shared
 * settings object, derives a key from the password and pushes the whole input through a single
 * OpenSSL cipher pass. Failures travel as exceptions up to the two public methods, which log a
 * warning and return the empty text. A text comes back intact only under the salt and vector it
 * was enciphered with, so changing either setting affects texts stored earlier.
 */
#include "foundation/save/CryptoHelper.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>
#include <mutex>
#include <stdexcept>

#include "foundation/Base64.h"
#include "foundation/QmLog.h"

namespace qmgame {
namespace {

struct Settings {
  std::mutex lock;
  std::string salt = "qmSalt08";
  std::string initVector = "qmgameKitVector!";
};

Settings& settings() {
  static Settings s;
  return s;
}

struct Key {
  unsigned char bytes[32];
  // Runs when Run returns or throws, so the key is wiped on every way out; OPENSSL_cleanse is a
  // wipe the compiler does not optimise away.
  ~Key() { OPENSSL_cleanse(bytes, sizeof bytes); }
};

void DeriveKey(std::string_view password, const std::string& salt, Key& key) {
  if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()),
                             reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), 1000,
                             sizeof key.bytes, key.bytes) != 1)
    throw std::runtime_error("key derivation failed");
}

using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::string Run(bool encrypt, std::string_view input, std::string_view password) {
  std::string salt, iv;
  {
    // Both settings are copied under one lock, so the slow key derivation runs without it and a
    // setter called meanwhile affects only later runs.
    std::lock_guard lock(settings().lock);
    salt = settings().salt;
    iv = settings().initVector;
  }
  Key key;
  DeriveKey(password, salt, key);
  Ctx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) throw std::runtime_error("no cipher context");
  const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.bytes, ivBytes, encrypt ? 1 : 0) != 1)
    throw std::runtime_error("cipher set-up failed");
  // Padding adds 1 to 16 bytes: 5 bytes encipher to 16, and 16 bytes to 32, so 32 spare bytes are
  // enough.
  std::string out(input.size() + 32, '\0');
  int n = 0, tail = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_CipherUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1)
    throw std::runtime_error("cipher failed");
  // The last block goes behind the n bytes already written: for 5 plain bytes n is 0 and tail 16.
  // When deciphering, this step checks the padding, where a wrong password usually shows.
  if (EVP_CipherFinal_ex(ctx.get(), o + n, &tail) != 1) throw std::runtime_error("bad padding");
  out.resize(static_cast<size_t>(n + tail));
  return out;
}

}  // namespace

std::string CryptoHelper::Encrypt(std::string_view text, std::string_view password) {
  if (text.empty()) return "";
  try {
    return base64::Encode(Run(true, text, password));
  } catch (const std::exception& e) {
    QmLog::Warning(std::string("CryptoHelper: the text could not be enciphered (") + e.what() + ")");
    return "";
  }
}

std::string CryptoHelper::Decrypt(std::string_view text, std::string_view password) {
  if (text.empty()) return "";
  std::string b64(text);
  for (char& c : b64)
    if (c == ' ') c = '+';
  try {
    const std::string bytes = base64::Decode(b64);
    // Padding makes even one character a full block, so real cipher text has 16, 32, 48 or more
    // bytes.
    if (bytes.empty() || bytes.size() % 16 != 0) throw std::runtime_error("not a whole number of blocks");
    std::string plain = Run(false, bytes, password);
    while (!plain.empty() && plain.back() == '\0') plain.pop_back();
    return plain;
  } catch (const std::exception& e) {
    QmLog::Warning(std::string("CryptoHelper: the text could not be deciphered (") + e.what() + ")");
    return "";
  }
}

std::string CryptoHelper::salt() {
  std::lock_guard lock(settings().lock);
  return settings().salt;
}

std::string CryptoHelper::initVector() {
  std::lock_guard lock(settings().lock);
  return settings().initVector;
}

bool CryptoHelper::SetSalt(std::string salt) {
  if (salt.size() != 8) return false;
  std::lock_guard lock(settings().lock);
  settings().salt = std::move(salt);
  return true;
}

bool CryptoHelper::SetInitVector(std::string initVector) {
  // The cipher reads 16 bytes through a bare pointer, whatever the string's length.
  if (initVector.size() != 16) return false;
  std::lock_guard lock(settings().lock);
  settings().initVector = std::move(initVector);
  return true;
}

}  // namespace qmgame
