#pragma once
// The keyed save store. A root is one file holding one JSON object whose
// member names are keys and whose values are records:
//
//   auto reader = StrongboxReader::Create("savePlayer");
//   if (reader.Exists("playerData1")) { auto p = reader.Read<PlayerData>("playerData1"); ... }
//
//   auto writer = StrongboxWriter::Create("savePlayer");   // starts from the file
//   writer.Write("playerData1", *p);                        // key moves to the end
//   writer.Commit();                                        // whole root written back
//
// Records are converted by their field lists (foundation/records/RecordJson.h,
// RecordJsonRead.h). A file is anything a player may write: the whole root is
// checked by one parse (nesting past 64 levels refused, a leading byte-order
// mark dropped, duplicate keys keep their first place and last value), and a
// record whose numbers do not fit its fields or whose lists are longer than
// records::kMaxListLength is refused. Every failure is a StrongboxException
// with one of the texts below; a root that could not be read is never written
// back, since no reader or writer exists for it, and a record that could not
// be read goes back to the file as it came when other keys are written.
//
// Every Create reads the file anew. A writer that finds the very text it
// (or a reader) last saw takes the members from memory instead of
// deciphering and checking them again (StrongboxKnownRoots.h); Commit writes
// the file text while it is enciphered (StrongboxPieceWriter.h) and returns
// once the new file is on disk.
#include <string>
#include <vector>

#include <memory>

#include <nlohmann/json.hpp>

#include "foundation/records/RecordJson.h"
#include "foundation/records/RecordJsonRead.h"
#include "gamedata/strongbox/StrongboxException.h"
#include "gamedata/strongbox/StrongboxSettings.h"

namespace qmgame {

namespace strongbox_messages {
inline constexpr const char* kDecryptionFailed = "Decryption failed";
inline constexpr const char* kDecompressionFailed = "Decompression failed";
inline constexpr const char* kDeserialisationFailed = "Deserialisation failed";
inline constexpr const char* kSerialisationFailed = "Serialisation failed";
inline constexpr const char* kCompressionFailed = "Compression failed";
inline constexpr const char* kEncryptionFailed = "Encryption failed";
inline constexpr const char* kWriteFailed = "Failed to write to file";
inline constexpr const char* kReadFailed = "Failed to read from file";
inline constexpr const char* kKeyMissing = "Key does not exists";
}  // namespace strongbox_messages

// One member of a root: its key and its value. A reader holds the value as
// an element of the parsed root; a writer as the compact JSON text it is
// written back with (members a writer does not replace go back to the file
// as they came, without being parsed again).
struct StrongboxMember {
  std::string key;
  records::JsonElement value;  // reader
  std::string text;            // writer
  mutable std::shared_ptr<const nlohmann::ordered_json> json;  // ReadJson's copy, made on demand
  // The text is known to pass the root's check (it came from a checked root
  // or from a record); a root holding only such members need not be checked
  // again when it is found unchanged on disk.
  bool checked = true;
};

class StrongboxBase {
 public:
  // True when the root has a member of that name (also when it is null).
  bool Exists(const std::string& key) const;
  // Member names in stored order.
  std::vector<std::string> GetAllKeys() const;

  const std::string& root() const { return _root; }
  const StrongboxSettings& settings() const { return _settings; }

 protected:
  StrongboxBase(std::string root, StrongboxSettings settings)
      : _root(std::move(root)), _settings(std::move(settings)) {}

  // Reads the file into _items: false (and an empty root) for a missing or
  // empty file. Throws a StrongboxException on a file that is there but
  // cannot be read, deciphered, decompressed or parsed (a text nested deeper
  // than 64 levels counts as not parsed). With `asText` the members are
  // kept as their text instead of as parsed elements.
  bool Load(bool asText);
  // Serialises, compresses, enciphers and replaces the file, writing the
  // file text as it is made.
  void Save() const;

  StrongboxMember* Find(const std::string& key);
  const StrongboxMember* Find(const std::string& key) const;

  std::vector<StrongboxMember> _items;
  records::JsonDocument _document;  // what a reader's elements belong to
  std::string _root;
  StrongboxSettings _settings;
};

class StrongboxReader : public StrongboxBase {
 public:
  static StrongboxReader Create(const std::string& root);
  static StrongboxReader Create(const std::string& root, StrongboxSettings settings);

  // The stored value; "Key does not exists" when missing.
  const nlohmann::ordered_json& ReadJson(const std::string& key) const;

  // The stored record: a new T with the stored members read into it (unknown
  // members ignored, missing ones left at their defaults); none when the
  // stored value is null. "Deserialisation failed" when it does not fit T,
  // and when a new T cannot even be made (the error inside says why).
  template <records::Record T>
  std::shared_ptr<T> Read(const std::string& key) const {
    const StrongboxMember& m = Member(key);
    if (m.value.is_null()) return nullptr;
    try {
      auto record = std::make_shared<T>();
      records::fromElement(m.value, *record);
      return record;
    } catch (const records::RecordReadError&) {
      throw StrongboxException(strongbox_messages::kDeserialisationFailed);
    } catch (...) {
      throw StrongboxException(strongbox_messages::kDeserialisationFailed, std::current_exception());
    }
  }
  void Reload() { Load(false); }

 private:
  using StrongboxBase::StrongboxBase;
  const StrongboxMember& Member(const std::string& key) const;
};

class StrongboxWriter : public StrongboxBase {
 public:
  static StrongboxWriter Create(const std::string& root);
  static StrongboxWriter Create(const std::string& root, StrongboxSettings settings);

  // Removes the key when present and appends it with the value.
  StrongboxWriter& WriteJson(const std::string& key, const nlohmann::ordered_json& value);
  // The record as it is now (later changes do not reach the writer).
  template <records::Record T>
  StrongboxWriter& Write(const std::string& key, const T& record) {
    return WriteText(key, records::toJsonText(record));
  }
  template <records::Record T>
  StrongboxWriter& Write(const std::string& key, const std::shared_ptr<T>& record) {
    return record ? Write(key, *record) : WriteText(key, "null");
  }
  void Delete(const std::string& key);
  // Writes the whole root; throws on failure.
  void Commit() const { Save(); }
  // false instead of any error.
  bool TryCommit() const noexcept;

 private:
  using StrongboxBase::StrongboxBase;
  // `text` is compact JSON.
  StrongboxWriter& WriteText(const std::string& key, std::string text);
};

}  // namespace qmgame
