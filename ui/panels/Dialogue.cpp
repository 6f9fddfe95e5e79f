#include "ui/panels/Dialogue.h"

#include "engine/core/FieldReader.h"

Dialogue Dialogue::Read(const engine::FieldReader& f, const char* key) {
  Dialogue d;
  if (!f.Has(key) || !f.json()[key].is_object()) return d;
  const engine::FieldReader inner(f.json()[key]);
  inner.Read("NPCName", d.NPCName);
  inner.Read("sentences", d.sentences);
  return d;
}

namespace qmgame {

size_t TypedBytes(const std::string& text, size_t count) {
  size_t i = 0;
  for (size_t n = 0; n < count && i < text.size(); ++n) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut short by the end or by a byte that does not continue it
    // counts its lead byte alone.
    for (size_t k = 1; k < len; ++k)
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        len = 1;
        break;
      }
    i += len;
  }
  return i;
}

}  // namespace qmgame
