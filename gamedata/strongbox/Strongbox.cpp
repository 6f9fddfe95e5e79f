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

// Default settings need the cipher settings file; without it no root can be
// deciphered.
StrongboxSettings DefaultSettings() {
  return Step(kDecryptionFailed, [] { return StrongboxSettings(); });
}
}  // namespace

StrongboxMember* StrongboxBase::Find(const std::string& key) {
  for (auto& m : _items)
    if (m.key == key) return &m;
  return nullptr;
}

const StrongboxMember* StrongboxBase::Find(const std::string& key) const {
  for (const auto& m : _items)
    if (m.key == key) return &m;
  return nullptr;
}

bool StrongboxBase::Exists(const std::string& key) const { return Find(key) != nullptr; }

std::vector<std::string> StrongboxBase::GetAllKeys() const {
  std::vector<std::string> keys;
  for (const auto& m : _items) keys.push_back(m.key);
  return keys;
}

bool StrongboxBase::Load(bool asText) {
  try {
    FileAccess::EnsureFolder();
  } catch (const std::exception&) {
    // Not fatal for reading: a missing folder holds no file; the next save
    // reports that it cannot write.
  }
  _items.clear();
  const std::optional<std::string> text = Step(kReadFailed, [&] { return FileAccess::Read(_root); });
  if (!text || text->empty()) return false;
  const std::string plain = Step(kDecryptionFailed, [&] { return Cryptography::Decrypt(*text, _settings); });
  const std::string json =
      Step(kDecompressionFailed, [&] { return Compression::Decompress(plain, _settings.compressionMode); });
  std::vector<StrongboxMember> items;
  Step(kDeserialisationFailed, [&] {
    if (asText) {
      for (auto& [key, value] : JsonSerialiser::SplitObject(json))
        items.push_back(StrongboxMember{std::move(key), nullptr, std::move(value), true});
    } else {
      nlohmann::ordered_json root = JsonSerialiser::DeserialiseObject(json);
      for (auto& [key, value] : root.items()) items.push_back(StrongboxMember{key, std::move(value), {}, false});
    }
    return 0;
  });
  _items = std::move(items);
  return true;
}

void StrongboxBase::Save() const {
  const std::string json = Step(kSerialisationFailed, [&] {
    std::string out = "{";
    for (const auto& m : _items) {
      if (out.size() > 1) out += ',';
      out += JsonSerialiser::Serialise(m.key);
      out += ':';
      out += m.isText ? m.text : JsonSerialiser::Serialise(m.value);
    }
    out += '}';
    return out;
  });
  const std::string packed =
      Step(kCompressionFailed, [&] { return Compression::Compress(json, _settings.compressionMode); });
  const std::string text = Step(kEncryptionFailed, [&] { return Cryptography::Encrypt(packed, _settings); });
  Step(kWriteFailed, [&] {
    FileAccess::EnsureFolder();
    FileAccess::Write(_root, text);
    return 0;
  });
}

StrongboxReader StrongboxReader::Create(const std::string& root) { return Create(root, DefaultSettings()); }

StrongboxReader StrongboxReader::Create(const std::string& root, StrongboxSettings settings) {
  StrongboxReader r(root, std::move(settings));
  r.Load(false);
  return r;
}

const nlohmann::ordered_json& StrongboxReader::ReadJson(const std::string& key) const {
  const StrongboxMember* m = Find(key);
  if (!m) throw StrongboxException(kKeyMissing);
  return m->value;
}

StrongboxWriter StrongboxWriter::Create(const std::string& root) { return Create(root, DefaultSettings()); }

StrongboxWriter StrongboxWriter::Create(const std::string& root, StrongboxSettings settings) {
  StrongboxWriter w(root, std::move(settings));
  w.Load(true);
  return w;
}

StrongboxWriter& StrongboxWriter::WriteJson(const std::string& key, nlohmann::ordered_json value) {
  Delete(key);
  _items.push_back(StrongboxMember{key, std::move(value), {}, false});
  return *this;
}

void StrongboxWriter::Delete(const std::string& key) {
  std::erase_if(_items, [&](const StrongboxMember& m) { return m.key == key; });
}

bool StrongboxWriter::TryCommit() const noexcept {
  try {
    Save();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace qmgame
