#pragma once
// Standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks).
//
//   std::string text = base64::Encode(bytes);
//   base64::Encoder e;  out += e.Put(part1); out += e.Put(part2); out += e.Finish();
#include <string>
#include <string_view>

namespace qmgame::base64 {

std::string Encode(std::string_view bytes);
// Strict: whole quads of the alphabet, "=" only as the last one or two
// characters. Throws std::runtime_error on anything else.
std::string Decode(std::string_view text);

// Encode of bytes that come piece by piece: the texts of every Put and of
// Finish, one after another, are Encode of all the pieces. Each text is
// valid until the next call; one Encoder encodes one stream.
class Encoder {
 public:
  std::string_view Put(std::string_view bytes);
  std::string_view Finish();

 private:
  std::string waiting_;  // the last one or two bytes, short of a group of three
  std::string text_;
};

}  // namespace qmgame::base64
