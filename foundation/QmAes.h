#pragma once
// The cipher of the stored currency balances: AES-128-CBC with PKCS #7
// padding, the key and the initialisation vector both the 16 bytes of the key
// text, and standard Base64 of the result. The same plain text always gives
// the same cipher text; stored balances depend on every detail of this.
//
// The key text is taken from the fixed "currencyKeyText" of
// assets/config/cipher.json (never change it once saves exist).
#include <stdexcept>
#include <string>
#include <string_view>

namespace qmgame {

// A cipher text that cannot be deciphered (bad Base64, a length that is not
// whole blocks, bad padding), or a missing key text.
class QmAesError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class QmAes {
 public:
  QmAes() = default;

  // The 380-character text the key is built from (read once).
  static const std::string& keystr();
  // The characters of keystr at 0, 1, 4, 9, ..., 225.
  static std::string getKey();

  // UTF-8 text -> cipher text (Base64). Throws QmAesError only when the key
  // text is missing.
  static std::string Encrypt(std::string_view plainText);
  // Cipher text -> UTF-8 text (bytes that are not valid UTF-8 become U+FFFD).
  // Throws QmAesError for a cipher text that does not decipher.
  static std::string Decrypt(std::string_view cipherText);

  // Console self-test: enciphers "test", prints the cipher text and its
  // decryption, then waits for a key press. Nothing in the game runs it.
  static void test(int argc = 0, char** argv = nullptr);
};

}  // namespace qmgame
