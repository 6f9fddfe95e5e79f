#pragma once
// The steps a save root passes between memory and disk:
//   root --JsonSerialiser--> compact JSON --Compression--> --Cryptography--> file text
// and back. Each step throws on bad input; the store turns that into its own
// message ("Decryption failed", ...).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/records/RecordJsonRead.h"

#include "gamedata/strongbox/StrongboxSettings.h"

namespace qmgame::strongbox {

// Standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks).
std::string Base64Encode(std::string_view bytes);
// Strict decoding; white space is skipped. Throws std::runtime_error on any
// other character outside the alphabet or on bad padding.
std::string Base64Decode(std::string_view text);
// Throws std::runtime_error when `bytes` is not well-formed UTF-8.
void CheckUtf8(std::string_view bytes);

class Compression {
 public:
  // None: unchanged. Gzip: the Base64 text of the gzip-compressed bytes.
  static std::string Compress(const std::string& text, CompressionMode mode);
  static std::string Decompress(const std::string& text, CompressionMode mode);
};

class Cryptography {
 public:
  // Aes: AES-256-CBC with PKCS #7 over the bytes, key and vector from
  // PBKDF2-HMAC-SHA1 (password, salt, 1000 iterations), Base64 out.
  // Base64: the Base64 text of the bytes. None: unchanged. An empty text
  // passes unchanged in every mode; so does every text with Base64 when the
  // compression step has already made Base64 text.
  static std::string Encrypt(const std::string& text, const StrongboxSettings& settings);
  static std::string Decrypt(std::string_view text, const StrongboxSettings& settings);

  // Bytes 0-31 (key) and 32-47 (vector) of the PBKDF2 output stream.
  struct KeyMaterial {
    uint8_t key[32];
    uint8_t iv[16];
  };
  static KeyMaterial DeriveKey(const std::string& password, const std::vector<uint8_t>& salt);
};

// Encrypt's bytes made piece by piece, for writing as they come:
//
//   Encipherer e(settings);
//   for (auto piece : pieces) out += e.Update(piece);
//   out += e.Finish();      // Encrypt(all pieces) is out, or its Base64 when e.base64()
//
// Each returned text is valid until the next call. Throws
// std::runtime_error when the cipher fails; one Encipherer makes one text.
class Encipherer {
 public:
  explicit Encipherer(const StrongboxSettings& settings);
  ~Encipherer();
  Encipherer(const Encipherer&) = delete;
  Encipherer& operator=(const Encipherer&) = delete;

  std::string_view Update(std::string_view text);
  std::string_view Finish();
  // The file text is the Base64 of the bytes (otherwise the bytes).
  bool base64() const { return _base64; }

 private:
  struct Cipher;
  std::unique_ptr<Cipher> _cipher;  // none: the bytes are the text
  bool _base64 = false;
  std::string _bytes;  // the cipher bytes last handed out
  bool _any = false;   // some text came in
};

class JsonSerialiser {
 public:
  // Compact text; Chinese and other non-ASCII text stays raw; bytes that
  // are not UTF-8 are replaced by U+FFFD.
  static std::string Serialise(const nlohmann::ordered_json& root);
  // The text parsed; throws unless it is one JSON object (a leading UTF-8
  // byte-order mark is skipped; nesting past 64 levels is refused).
  static records::JsonDocument DeserialiseObject(std::string_view text);
  static records::JsonDocument DeserialisePadded(const simdjson::padded_string& text);
  // The members of an object text that DeserialiseObject has accepted, each
  // value as its compact text, in order (a repeated name keeps its first
  // place and its last value). Checks nothing the parse has checked.
  static std::vector<std::pair<std::string, std::string>> SplitObject(std::string_view text);
  static std::vector<std::pair<std::string, std::string>> SplitPadded(const simdjson::padded_string& text);
};

}  // namespace qmgame::strongbox
