/*
 * Turns text into a simdjson document and supplies the errors and name lookup for reading records
 * from it. The elements live in the parser's buffers, so a JsonDocument holds a share of its
 * parser, and that share also tells when the buffers may be used again. Parser errors and misfit
 * values both surface as RecordReadError.
 */
#include "foundation/records/RecordJsonRead.h"

namespace qmgame::records {

namespace {

// A parser keeps its buffers: the one of this thread is used again once no
// document of it is alive.
std::shared_ptr<simdjson::dom::parser> Parser() {
  thread_local std::shared_ptr<simdjson::dom::parser> spare;
  // A count of 1 means only this slot holds the parser. Above that a document still reads its
  // buffers, which another parse would overwrite, so a new parser takes the slot and the old one
  // lives on with its documents.
  if (!spare || spare.use_count() > 1) spare = std::make_shared<simdjson::dom::parser>();
  return spare;
}

}  // namespace

JsonDocument JsonDocument::Parse(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // The padded copy may die on return, as the parsed document keeps its own strings and numbers.
  return ParsePadded(simdjson::padded_string(text));
}

JsonDocument JsonDocument::ParsePadded(const simdjson::padded_string& padded) {
  std::string_view text(padded.data(), padded.size());
  const bool marked = text.starts_with("\xEF\xBB\xBF");
  if (marked) text.remove_prefix(3);
  JsonDocument doc;
  doc.parser_ = Parser();
  // Comes before the parse because it sets the depth limit.
  if (const auto err = doc.parser_->allocate(text.size() + 1, kMaxDepth))
    throw RecordReadError(std::string("not JSON: ") + simdjson::error_message(err));
  // The padding stays behind the text when the mark is skipped.
  if (const auto err = doc.parser_->parse(text.data(), text.size(), false).get(doc.root_))
    throw RecordReadError(std::string("not JSON: ") + simdjson::error_message(err));
  return doc;
}

std::string elementText(JsonElement e) { return simdjson::minify(e); }

namespace detail {

// The type words are those of the JSON library's type_name(), so both readers word a mismatch
// alike.
void throwElement(const char* name, const char* expected, JsonElement got) {
  const char* type = "a value";
  switch (got.type()) {
    case simdjson::dom::element_type::ARRAY: type = "array"; break;
    case simdjson::dom::element_type::OBJECT: type = "object"; break;
    case simdjson::dom::element_type::INT64:
    case simdjson::dom::element_type::UINT64:
    case simdjson::dom::element_type::DOUBLE: type = "number"; break;
    case simdjson::dom::element_type::STRING: type = "string"; break;
    case simdjson::dom::element_type::BOOL: type = "boolean"; break;
    case simdjson::dom::element_type::NULL_VALUE: type = "null"; break;
  }
  throw RecordReadError(std::string("field \"") + name + "\": expected " + expected + ", got " + type);
}

FieldIndex::FieldIndex(std::vector<std::string> names) : names_(std::move(names)) {
  // The keys view the strings in names_, which must not change afterwards. For a repeated name
  // emplace keeps the first position.
  for (size_t i = 0; i < names_.size(); ++i) index_.emplace(names_[i], i);
}

}  // namespace detail
}  // namespace qmgame::records
