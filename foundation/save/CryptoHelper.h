#pragma once
// Password cipher for texts: AES-256 in CBC mode with PKCS #7 padding, the
// key 32 bytes of PBKDF2-HMAC-SHA-1 (1000 iterations) over the password and
// the kit's salt, the vector the kit's fixed 16 bytes; UTF-8 in, standard
// Base64 out.
//
//   std::string c = CryptoHelper::Encrypt("秘密", password);
//   std::string p = CryptoHelper::Decrypt(c, password);   // "秘密"
//
// Rules: the empty text gives the empty text both ways. Decrypt turns every
// space into "+" first (a Base64 text that went through a URL query) and
// drops trailing zero characters. A text that is no cipher text of that
// password (bad Base64, a bad length or padding) gives the empty text and a
// warning line; it never throws. The salt (8 bytes) and the vector (16
// bytes) are settings of the kit with fixed defaults.
#include <string>
#include <string_view>

namespace qmgame {

class CryptoHelper {
 public:
  static std::string Encrypt(std::string_view text, std::string_view password);
  static std::string Decrypt(std::string_view text, std::string_view password);

  static std::string salt();
  static std::string initVector();
  // False (nothing changes) unless the salt has 8 bytes / the vector 16.
  static bool SetSalt(std::string salt);
  static bool SetInitVector(std::string initVector);
};

}  // namespace qmgame
