#include "gamedata/strongbox/Strongbox.h"

#include <optional>

#include "gamedata/strongbox/StrongboxFileAccess.h"
#include "gamedata/strongbox/StrongboxPipeline.h"

namespace qmgame {

using namespace strongbox_messages;
using strongbox::Compression;
using strongbox::Cryptography;
using strongbox::FileAccess;
using strongbox::JsonSerialiser;

namespace {
// Runs one pipeline step; any error becomes `message` with it inside.
template <class F>
auto Step(const char* message, F&& f) {
  try {
    return f();
  } catch (...) {
    throw StrongboxException(message, std::current_exception());
  }
}
}  // namespace

bool StrongboxBase::Exists(const std::string& key) const { return _items.contains(key); }

std::vector<std::string> StrongboxBase::GetAllKeys() const {
  std::vector<std::string> keys;
  for (const auto& [k, v] : _items.items()) keys.push_back(k);
  return keys;
}

bool StrongboxBase::Load() {
  try {
    FileAccess::EnsureFolder();
  } catch (const std::exception&) {
    // Not fatal for reading: a missing folder holds no file; the next save
    // reports that it cannot write.
  }
  const std::optional<std::string> text = Step(kReadFailed, [&] { return FileAccess::Read(_root); });
  if (!text || text->empty()) {
    _items = nlohmann::ordered_json::object();
    return false;
  }
  const std::string plain = Step(kDecryptionFailed, [&] { return Cryptography::Decrypt(*text, _settings); });
  const std::string json =
      Step(kDecompressionFailed, [&] { return Compression::Decompress(plain, _settings.compressionMode); });
  _items = Step(kDeserialisationFailed, [&] { return JsonSerialiser::DeserialiseObject(json); });
  return true;
}

void StrongboxBase::Save() const {
  const std::string json = Step(kSerialisationFailed, [&] { return JsonSerialiser::Serialise(_items); });
  const std::string packed =
      Step(kCompressionFailed, [&] { return Compression::Compress(json, _settings.compressionMode); });
  const std::string text = Step(kEncryptionFailed, [&] { return Cryptography::Encrypt(packed, _settings); });
  Step(kWriteFailed, [&] {
    FileAccess::EnsureFolder();
    FileAccess::Write(_root, text);
    return 0;
  });
}

StrongboxReader StrongboxReader::Create(const std::string& root) { return Create(root, StrongboxSettings()); }

StrongboxReader StrongboxReader::Create(const std::string& root, StrongboxSettings settings) {
  StrongboxReader r(root, std::move(settings));
  r.Load();
  return r;
}

const nlohmann::ordered_json& StrongboxReader::ReadJson(const std::string& key) const {
  const auto it = _items.find(key);
  if (it == _items.end()) throw StrongboxException(kKeyMissing);
  return *it;
}

StrongboxWriter StrongboxWriter::Create(const std::string& root) { return Create(root, StrongboxSettings()); }

StrongboxWriter StrongboxWriter::Create(const std::string& root, StrongboxSettings settings) {
  StrongboxWriter w(root, std::move(settings));
  w.Load();
  return w;
}

StrongboxWriter& StrongboxWriter::WriteJson(const std::string& key, nlohmann::ordered_json value) {
  _items.erase(key);
  _items[key] = std::move(value);
  return *this;
}

void StrongboxWriter::Delete(const std::string& key) { _items.erase(key); }

bool StrongboxWriter::TryCommit() const noexcept {
  try {
    Save();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace qmgame
