/*
 * Reads the key text and salt from the asset folder on first use, keeps them for the life of the
 * process, and picks passwords out of the text by position. The loader checks length and character
 * range before anything indexes the text. Since the default constructor calls getKey, creating the
 * first settings object can read the file and throw.
 */
#include "gamedata/strongbox/StrongboxSettings.h"

#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"

namespace qmgame {
namespace {

constexpr size_t kKeyTextLength = 498;
constexpr size_t kSaltLength = 13;

struct CipherTexts {
  std::string keyText;
  std::vector<uint8_t> salt;
};

// Never put the texts themselves into an error message.
CipherTexts LoadCipherTexts() {
  const auto file = engine::Resources::AssetRoot() / "config" / "cipher.json";
  const nlohmann::json root = engine::Resources::ReadJsonFile(file);
  CipherTexts t;
  const auto key = root.find("saveKeyText");
  if (key == root.end() || !key->is_string()) throw std::runtime_error("cipher settings lack \"saveKeyText\"");
  t.keyText = key->get<std::string>();
  if (t.keyText.size() != kKeyTextLength) throw std::runtime_error("cipher settings: \"saveKeyText\" has the wrong length");
  for (unsigned char c : t.keyText)
    if (c < 0x21 || c > 0x7e) throw std::runtime_error("cipher settings: \"saveKeyText\" is not printable ASCII");
  const auto salt = root.find("saveSalt");
  if (salt == root.end() || !salt->is_array() || salt->size() != kSaltLength)
    throw std::runtime_error("cipher settings: \"saveSalt\" must be an array of 13 bytes");
  for (const auto& b : *salt) {
    // The type test comes first so that get runs on integers only; the range test stops the cast
    // below from wrapping, as 256 would become 0.
    if (!b.is_number_integer() || b.get<int64_t>() < 0 || b.get<int64_t>() > 255)
      throw std::runtime_error("cipher settings: \"saveSalt\" must be an array of 13 bytes");
    t.salt.push_back(static_cast<uint8_t>(b.get<int64_t>()));
  }
  return t;
}

const CipherTexts& Texts() {
  // If loading throws, the static stays uninitialised and the next call tries again.
  static const CipherTexts texts = LoadCipherTexts();
  return texts;
}

}  // namespace

StrongboxSettings::StrongboxSettings() : Password(getKey()) {}

const std::string& StrongboxSettings::keystr() { return Texts().keyText; }
const std::vector<uint8_t>& StrongboxSettings::salt() { return Texts().salt; }

std::string StrongboxSettings::getKey() {
  const std::string& text = keystr();
  std::string key;
  // i = 3 takes position 9 and i = 15 takes 225, well inside the 498 characters checked at load.
  for (size_t i = 0; i < 16; ++i) key += text[i * i];
  return key;
}

std::string StrongboxSettings::getRandomKey() {
  const std::string& text = keystr();
  std::string key;
  for (int i = 0; i < 5; ++i) key += text[static_cast<size_t>(engine::Random::Range(1, 100))];
  return key;
}

}  // namespace qmgame
