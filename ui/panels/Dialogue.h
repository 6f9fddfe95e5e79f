#pragma once
// One conversation for a dialogue box: who speaks and what they say, one
// sentence per press of the box's continue control. Set in scene files as
//   "dialogue": { "NPCName": "老者", "sentences": ["少年，", "你来了。"] }
//
//   Dialogue d; d.NPCName = "老者"; d.sentences = {"你来了。"};
//   box->StartDialogue(d);
#include <string>
#include <vector>

namespace engine {
class FieldReader;
}

struct Dialogue {
  std::string NPCName;
  std::vector<std::string> sentences;

  // Reads the record at `key` of a scene component's fields.
  static Dialogue Read(const engine::FieldReader& f, const char* key);
};

namespace qmgame {

// The sentence's first `count` characters are typed: the byte length of the
// first `count` code points of UTF-8 `text` (a broken byte counts as one), so
// a half-typed text never ends inside a character.
size_t TypedBytes(const std::string& text, size_t count);

}  // namespace qmgame
