#include "gamedata/strongbox/Strongbox.h"

#include <optional>
#include <unordered_map>

#include "engine/core/AtomicFile.h"
#include "gamedata/strongbox/StrongboxFileAccess.h"
#include "gamedata/strongbox/StrongboxKnownRoots.h"
#include "gamedata/strongbox/StrongboxPieceWriter.h"
#include "gamedata/strongbox/StrongboxPipeline.h"

namespace qmgame {

using namespace strongbox_messages;
using strongbox::Compression;
using strongbox::Cryptography;
using strongbox::FileAccess;
using strongbox::JsonSerialiser;
using strongbox::KnownRoots;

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

// Plain text enciphered and written per piece of this size.
constexpr size_t kSavePiece = 128 * 1024;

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
  const std::string path = FileAccess::PathOf(_root).string();
  std::optional<std::string> text = Step(kReadFailed, [&] { return FileAccess::Read(_root); });
  if (!text || text->empty()) return false;
  if (asText) {
    if (auto known = KnownRoots::Members(path, _settings, *text)) {
      _items = std::move(*known);
      return true;
    }
  }
  // A byte-order mark before the file text, as an editor may add, is dropped.
  const std::string_view fileText = std::string_view(*text).starts_with("\xEF\xBB\xBF")
                                        ? std::string_view(*text).substr(3)
                                        : std::string_view(*text);
  std::string json = Step(kDecryptionFailed, [&] { return Cryptography::Decrypt(fileText, _settings); });
  if (_settings.compressionMode != CompressionMode::None)
    json = Step(kDecompressionFailed, [&] { return Compression::Decompress(json, _settings.compressionMode); });
  std::vector<StrongboxMember> items;
  records::JsonDocument document;
  std::optional<simdjson::padded_string> padded;
  Step(kDeserialisationFailed, [&] {
    padded.emplace(json);
    json = std::string();
    // One parse checks the whole text (the writer's too: what it keeps as
    // text goes back to the file unchecked).
    document = JsonSerialiser::DeserialisePadded(*padded);
    if (asText) {
      items = KnownRoots::MembersAsText(*padded);
    } else {
      std::unordered_map<std::string_view, size_t> where;
      const simdjson::dom::object root = document.root().get_object().value_unsafe();
      for (const simdjson::dom::key_value_pair kv : root) {
        const auto [it, fresh] = where.try_emplace(kv.key, items.size());
        if (fresh)
          items.push_back(StrongboxMember{std::string(kv.key), kv.value, {}, nullptr, true});
        else
          items[it->second].value = kv.value;  // a repeated name keeps its place and takes the last value
      }
    }
  });
  _items = std::move(items);
  _document = asText ? records::JsonDocument() : std::move(document);
  if (asText) {
    KnownRoots::Remember(path, _settings, std::move(*text), _items);
  } else {
    // The game reads a root at start and writes it from then on: the
    // checked text is kept for its first save.
    try {
      KnownRoots::RememberChecked(path, _settings, std::move(*text),
                                  std::make_shared<const simdjson::padded_string>(std::move(*padded)));
    } catch (const std::exception&) {
      KnownRoots::Forget(path);  // the reader has what it needs; a writer goes the whole way
    }
  }
  return true;
}

void StrongboxBase::Save() const {
  const std::string json = Step(kSerialisationFailed, [&] {
    size_t size = 2;
    for (const auto& m : _items) size += m.key.size() + m.text.size() + 8;
    std::string out;
    out.reserve(size);
    out += '{';
    for (const auto& m : _items) {
      if (out.size() > 1) out += ',';
      out += records::quotedJsonText(m.key);
      out += ':';
      out += m.text;
    }
    out += '}';
    return out;
  });
  std::string packed;
  if (_settings.compressionMode != CompressionMode::None)
    packed = Step(kCompressionFailed, [&] { return Compression::Compress(json, _settings.compressionMode); });
  const std::string_view plain = _settings.compressionMode != CompressionMode::None ? packed : json;
  const std::string path = Step(kWriteFailed, [&] { return FileAccess::PathOf(_root).string(); });
  try {
    // The cipher bytes are made here and written as they come by a second
    // thread, so that the disk is busy while the next piece is enciphered.
    auto file = Step(kWriteFailed, [&] {
      FileAccess::EnsureFolder();
      FileAccess::RemoveStaleTemporaries(_root);
      return std::make_unique<engine::AtomicFile>(path);
    });
    std::optional<strongbox::Encipherer> cipher;
    Step(kEncryptionFailed, [&] { cipher.emplace(_settings); });
    std::string written;
    {
      std::optional<strongbox::PieceWriter> writer;
      Step(kWriteFailed, [&] { writer.emplace(*file, cipher->base64(), plain.size()); });
      auto push = [&](std::string_view bytes) {
        Step(kWriteFailed, [&] { writer->Push(bytes); });
      };
      for (size_t at = 0; at < plain.size(); at += kSavePiece)
        push(Step(kEncryptionFailed, [&] { return cipher->Update(plain.substr(at, kSavePiece)); }));
      push(Step(kEncryptionFailed, [&] { return cipher->Finish(); }));
      written = Step(kWriteFailed, [&] { return writer->Finish(); });
    }
    Step(kWriteFailed, [&] { file->Commit(); });
    strongbox::PieceWriter::Retire(std::move(file));
    KnownRoots::Remember(path, _settings, std::move(written), _items);
  } catch (...) {
    KnownRoots::Forget(path);
    throw;
  }
}

StrongboxReader StrongboxReader::Create(const std::string& root) { return Create(root, DefaultSettings()); }

StrongboxReader StrongboxReader::Create(const std::string& root, StrongboxSettings settings) {
  StrongboxReader r(root, std::move(settings));
  r.Load(false);
  return r;
}

const StrongboxMember& StrongboxReader::Member(const std::string& key) const {
  const StrongboxMember* m = Find(key);
  if (!m) throw StrongboxException(kKeyMissing);
  return *m;
}

const nlohmann::ordered_json& StrongboxReader::ReadJson(const std::string& key) const {
  const StrongboxMember& m = Member(key);
  if (!m.json)  // no deeper than the parse allowed, so the recursive parser is safe here
    m.json = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::parse(records::elementText(m.value)));
  return *m.json;
}

StrongboxWriter StrongboxWriter::Create(const std::string& root) { return Create(root, DefaultSettings()); }

StrongboxWriter StrongboxWriter::Create(const std::string& root, StrongboxSettings settings) {
  StrongboxWriter w(root, std::move(settings));
  w.Load(true);
  return w;
}

StrongboxWriter& StrongboxWriter::WriteJson(const std::string& key, const nlohmann::ordered_json& value) {
  WriteText(key, JsonSerialiser::Serialise(value));
  _items.back().checked = false;  // any JSON at all: nested past what a reader takes, say
  return *this;
}

StrongboxWriter& StrongboxWriter::WriteText(const std::string& key, std::string text) {
  Delete(key);
  _items.push_back(StrongboxMember{key, {}, std::move(text), nullptr, true});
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
