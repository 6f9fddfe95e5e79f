#pragma once
// How a save root is protected on disk: cipher, compression and password.
#include <cstdint>
#include <string>
#include <vector>

namespace qmgame {

enum class SecurityMode { None = 0, Aes = 1, Base64 = 2 };
enum class CompressionMode { None = 0, Gzip = 1 };

class StrongboxSettings {
 public:
  // Aes, no compression, the password of getKey().
  StrongboxSettings();

  SecurityMode securityMode = SecurityMode::Aes;
  CompressionMode compressionMode = CompressionMode::None;
  std::string Password;

  bool operator==(const StrongboxSettings&) const = default;

  // The 16-character password: the characters at positions i * i
  // (i = 0 .. 15) of keystr(), in that order.
  static std::string getKey();
  // Five characters, each at a random position from 1 to 99 of keystr().
  static std::string getRandomKey();

  // The fixed 498-character text passwords are taken from, and the fixed
  // 13-byte salt of the key derivation. Both come from the cipher settings
  // file (config/cipher.json in the asset folder), read once; throws
  // std::runtime_error when that file is missing or malformed.
  static const std::string& keystr();
  static const std::vector<uint8_t>& salt();
};

}  // namespace qmgame
