/*
 * Enciphers and deciphers short texts with a key picked out of a long configured text. Encrypt
 * runs the cipher and then Base64; Decrypt undoes the two in reverse and cleans up the UTF-8. Both
 * go through Run, which builds the key afresh for each call and wipes it on the way out. Failures
 * in reading the key text, decoding or deciphering reach the caller as QmAesError.
 */
#include "foundation/QmAes.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Resources.h"
#include "foundation/Base64.h"
#include "foundation/Utf8.h"

namespace qmgame {
namespace {

constexpr size_t kKeyTextLength = 380;
constexpr size_t kBlock = 16;

std::string ReadKeyText() {
  const auto file = engine::Resources::AssetRoot() / "config" / "cipher.json";
  std::string text;
  try {
    const auto json = engine::Resources::ReadJsonFile(file);
    text = json.at("currencyKeyText").get<std::string>();
  } catch (const std::exception& e) {
    throw QmAesError(std::string("currency key text unavailable: ") + e.what());
  }
  // The fixed length is what lets getKey index up to 225 without a bounds check.
  if (text.size() != kKeyTextLength) throw QmAesError("currency key text must have 380 characters");
  // Printable ASCII means one byte per character, so 16 characters are exactly the 16 bytes the
  // cipher needs.
  for (unsigned char ch : text)
    if (ch < 0x20 || ch > 0x7e) throw QmAesError("currency key text must be printable ASCII");
  return text;
}

// The key text padded with spaces to 16 characters, its first 16 UTF-8 bytes;
// used as both key and vector.
struct KeyBytes {
  std::array<unsigned char, kBlock> bytes{};
  KeyBytes() {
    std::string k = QmAes::getKey();
    k.resize(std::max(k.size(), kBlock), ' ');
    std::copy_n(k.begin(), kBlock, bytes.begin());
    // The temporary string is wiped here and the array in the destructor; copying is deleted so
    // that no second array is made.
    OPENSSL_cleanse(k.data(), k.size());
  }
  ~KeyBytes() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
  KeyBytes(const KeyBytes&) = delete;
  KeyBytes& operator=(const KeyBytes&) = delete;
};

struct CtxDeleter {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

// The cipher bytes of a cipher text.
std::string Base64Decode(std::string_view text) {
  try {
    return base64::Decode(text);
  } catch (const std::runtime_error&) {
    throw QmAesError("cipher text is not valid Base64");
  }
}

std::vector<unsigned char> Run(bool encrypt, const unsigned char* in, size_t length) {
  KeyBytes key;
  Ctx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) throw QmAesError("cipher unavailable");
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.bytes.data(), key.bytes.data(),
                        encrypt ? 1 : 0) != 1)
    throw QmAesError("cipher unavailable");
  EVP_CIPHER_CTX_set_padding(ctx.get(), 1);  // PKCS #7
  // Padding adds 1 to 16 bytes, so one spare block is always enough: 4 bytes become 16, and 16
  // bytes become 32.
  std::vector<unsigned char> out(length + kBlock);
  int n1 = 0, n2 = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &n1, in, static_cast<int>(length)) != 1)
    throw QmAesError("cipher text does not decipher");
  // The final call writes after the n1 bytes already produced. When deciphering, it is also where
  // the padding is checked, so the output is not complete before it succeeds.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + n1, &n2) != 1)
    throw QmAesError("padding is invalid and cannot be removed");
  out.resize(static_cast<size_t>(n1 + n2));
  return out;
}

}  // namespace

const std::string& QmAes::keystr() {
  // Read on the first call and kept. If ReadKeyText throws, the static stays uninitialised and the
  // next call tries again.
  static const std::string text = ReadKeyText();
  return text;
}

std::string QmAes::getKey() {
  const std::string& k = keystr();
  std::string key;
  // The largest index is 15 * 15 = 225, inside the 380 characters that ReadKeyText insists on.
  for (size_t i = 0; i < kBlock; ++i) key += k[i * i];
  return key;
}

std::string QmAes::Encrypt(std::string_view plainText) {
  const auto out = Run(true, reinterpret_cast<const unsigned char*>(plainText.data()), plainText.size());
  return base64::Encode(std::string_view(reinterpret_cast<const char*>(out.data()), out.size()));
}

std::string QmAes::Decrypt(std::string_view cipherText) {
  const auto data = Base64Decode(cipherText);
  // Even an empty plain text enciphers to one full block of padding, so Encrypt never produces an
  // empty cipher text.
  if (data.empty() || data.size() % kBlock != 0)
    throw QmAesError("cipher text is not a whole number of blocks");
  auto out = Run(false, reinterpret_cast<const unsigned char*>(data.data()), data.size());
  // Sanitize makes the caller's string before the raw deciphered bytes are wiped; the order cannot
  // be swapped.
  std::string text = utf8::Sanitize(std::string_view(reinterpret_cast<const char*>(out.data()), out.size()));
  OPENSSL_cleanse(out.data(), out.size());
  return text;
}

void QmAes::test(int /*argc*/, char** /*argv*/) {
  try {
    const std::string cipher = Encrypt("test");
    std::printf("%s\n%s\n", cipher.c_str(), Decrypt(cipher).c_str());
  } catch (const QmAesError& e) {
    std::printf("%s\n", e.what());
  }
  std::fflush(stdout);
  std::getchar();
}

}  // namespace qmgame
