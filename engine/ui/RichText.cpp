/*
 * Turns tagged text into styled runs, then into measured lines. Parse walks the bytes while Parser
 * keeps the current style, the styles to return to and the text not yet emitted. Layout decodes
 * the runs into code points, asks GlyphWidth about each one, wraps greedily and encodes the glyphs
 * again as runs per line. The glyph measure is the only state shared between calls, and a mutex
 * guards it.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace engine::richtext {
namespace {

std::mutex g_measureMutex;
GlyphMeasure g_measure;

float EstimateWidth(char32_t cp, float size) { return cp < 0x80 ? size * 0.5f : size; }

std::optional<Color> NamedColor(std::string_view name) {
  struct Named {
    const char* name;
    Color c;
  };
  static const Named kNames[] = {
      {"red", {1, 0, 0, 1}},       {"green", {0, 0.5f, 0, 1}},    {"lime", {0, 1, 0, 1}},
      {"blue", {0, 0, 1, 1}},      {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},
      {"yellow", {1, 0.92f, 0.016f, 1}}, {"cyan", {0, 1, 1, 1}},  {"magenta", {1, 0, 1, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}},   {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},
  };
  for (const auto& n : kNames)
    if (name == n.name) return n.c;
  return std::nullopt;
}

std::optional<Color> ParseTagColor(std::string_view v) {
  // One matching pair of quotes is dropped, so a quoted name or hex value reads like a bare one.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  if (v.empty()) return std::nullopt;
  if (v[0] != '#') return NamedColor(v);
  v.remove_prefix(1);
  if (v.size() != 6 && v.size() != 8) return std::nullopt;
  for (char ch : v)
    if (!std::isxdigit(static_cast<unsigned char>(ch))) return std::nullopt;
  // Two hex digits become a fraction of 255: "80" is 128 / 255, about 0.502.
  auto byte = [&](size_t i) { return static_cast<float>(std::strtol(std::string(v.substr(i, 2)).c_str(), nullptr, 16)) / 255.0f; };
  return Color{byte(0), byte(2), byte(4), v.size() == 8 ? byte(6) : 1.0f};
}

std::optional<float> ParseTagSize(std::string_view v) {
  if (v.empty()) return std::nullopt;
  std::string s(v);
  char* end = nullptr;
  float f = std::strtof(s.c_str(), &end);
  // The number must use up the whole value, so "12px" is refused, as are zero and negative sizes.
  if (end != s.c_str() + s.size() || f <= 0) return std::nullopt;
  return f;
}

enum class Tag { Color, Size, Bold, Italic };

struct Parser {
  const TextStyle& base;
  std::vector<TextRun> runs;
  std::vector<std::pair<Tag, TextStyle>> stack;  // the style before each open tag
  TextStyle style;
  std::string pending;

  void Flush() {
    if (pending.empty()) return;
    // Text joins the previous run when the style is the same, but not a "\n" run: Layout knows a
    // line break by its text being exactly "\n".
    if (!runs.empty() && runs.back().style == style && runs.back().text != "\n")
      runs.back().text += pending;
    else
      runs.push_back({pending, style});
    pending.clear();
  }
  void LineFeed() {
    Flush();
    runs.push_back({"\n", style});
  }
  // Handles `tag` (the text between < and >); false when it is not a tag we know.
  bool Apply(std::string_view tag) {
    if (!tag.empty() && tag[0] == '/') {
      std::string_view name = tag.substr(1);
      Tag kind;
      if (name == "color") kind = Tag::Color;
      else if (name == "size") kind = Tag::Size;
      else if (name == "b") kind = Tag::Bold;
      else if (name == "i") kind = Tag::Italic;
      else return false;
      // Only the innermost open tag can be closed. In "<b><i>x</b>" the "</b>" does not match the
      // italic on top, so it stays as text.
      if (stack.empty() || stack.back().first != kind) return false;
      Flush();
      style = stack.back().second;
      stack.pop_back();
      return true;
    }
    TextStyle next = style;
    Tag kind;
    if (tag == "b") {
      kind = Tag::Bold;
      next.bold = true;
    } else if (tag == "i") {
      kind = Tag::Italic;
      next.italic = true;
    } else if (tag.rfind("color=", 0) == 0) {
      auto c = ParseTagColor(tag.substr(6));
      if (!c) return false;
      kind = Tag::Color;
      // The alpha is multiplied with the base style's, not the enclosing tag's, so nesting does
      // not compound it: base 0.5 and tag 0.5 give 0.25 at any depth.
      next.color = {c->r, c->g, c->b, c->a * base.color.a};
    } else if (tag.rfind("size=", 0) == 0) {
      auto s = ParseTagSize(tag.substr(5));
      if (!s) return false;
      kind = Tag::Size;
      next.size = *s;
    } else {
      return false;
    }
    // The text gathered so far belongs to the old style and has to go out before the style
    // changes.
    Flush();
    stack.push_back({kind, style});
    style = next;
    return true;
  }
};

}  // namespace

std::vector<TextRun> Parse(std::string_view text, const TextStyle& base, bool rich) {
  Parser p{base, {}, {}, base, {}};
  size_t i = 0;
  while (i < text.size()) {
    char ch = text[i];
    if (ch == '\n') {
      p.LineFeed();
      ++i;
      continue;
    }
    // Carriage returns are dropped, so "\r\n" makes one line break.
    if (ch == '\r') {
      ++i;
      continue;
    }
    if (rich && ch == '<') {
      size_t close = text.find('>', i + 1);
      // After a refused tag only the '<' is taken as text and the scan goes on right behind it. In
      // "a < b <b>c" the first '<' pairs with the only '>' and fails, yet "<b>" is still found.
      if (close != std::string_view::npos && p.Apply(text.substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    p.pending += ch;
    ++i;
  }
  p.Flush();
  return p.runs;
}

std::string Strip(std::string_view text) {
  std::string out;
  for (const TextRun& r : Parse(text, TextStyle{})) out += r.text;
  return out;
}

std::vector<char32_t> DecodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
    // cannot start a character, such as a stray continuation byte.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes. For C3 A9 that is 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) >> 6) != 2) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Only the lead byte is skipped, so a whole character that follows a cut-off sequence is
      // still decoded.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

float GlyphWidth(char32_t cp, float size) {
  // The lock is held while the measure runs, so a measure must not call GlyphWidth or
  // SetGlyphMeasure itself.
  std::lock_guard lock(g_measureMutex);
  return g_measure ? g_measure(cp, size) : EstimateWidth(cp, size);
}

void SetGlyphMeasure(GlyphMeasure measure) {
  std::lock_guard lock(g_measureMutex);
  g_measure = std::move(measure);
}

std::vector<TextLine> Layout(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing) {
  struct Glyph {
    char32_t cp;
    size_t style;  // index into styles
    float width;
  };
  std::vector<TextStyle> styles;
  std::vector<std::vector<Glyph>> lines(1);
  std::vector<float> widths(1, 0.0f);
  std::vector<float> tallest(1, 0.0f);
  float baseSize = runs.empty() ? 14.0f : runs.front().style.size;

  auto newLine = [&] {
    lines.emplace_back();
    widths.push_back(0);
    tallest.push_back(0);
  };
  for (const TextRun& run : runs) {
    styles.push_back(run.style);
    const size_t si = styles.size() - 1;
    if (run.text == "\n") {
      // The break's own style counts towards the line it ends, which gives a blank line its
      // height.
      tallest.back() = std::max(tallest.back(), run.style.size);
      newLine();
      continue;
    }
    for (char32_t cp : DecodeUtf8(run.text)) {
      const float w = GlyphWidth(cp, run.style.size);
      auto& line = lines.back();
      // A space does not cause a wrap, and an empty line takes any glyph, so one wider than
      // maxWidth still gets placed. The small tolerance absorbs rounding in the summed widths.
      if (maxWidth > 0 && !line.empty() && widths.back() + w > maxWidth + 1e-3f && cp != U' ') {
        // Break after the last space of the line, or right here.
        size_t cut = line.size();
        for (size_t k = line.size(); k-- > 0;)
          if (line[k].cp == U' ') {
            cut = k + 1;
            break;
          }
        // With glyphs 5 wide and maxWidth 20, "ab cd" overflows at 'd': the cut falls after the
        // space, "c" is carried over, the trailing space is dropped, and the lines become "ab" and
        // "cd", each 10 wide.
        std::vector<Glyph> carry(line.begin() + static_cast<long>(cut), line.end());
        line.resize(cut);
        while (!line.empty() && line.back().cp == U' ') line.pop_back();
        float lw = 0, lt = 0;
        for (auto& g : line) {
          lw += g.width;
          lt = std::max(lt, styles[g.style].size);
        }
        // Width and height are summed afresh, since the tallest glyph may be among those carried
        // away.
        widths.back() = lw;
        tallest.back() = lt;
        newLine();
        for (auto& g : carry) {
          lines.back().push_back(g);
          widths.back() += g.width;
          tallest.back() = std::max(tallest.back(), styles[g.style].size);
        }
      }
      // The last line is looked up again because newLine can reallocate `lines` and leave the
      // reference `line` dangling.
      lines.back().push_back({cp, si, w});
      widths.back() += w;
      tallest.back() = std::max(tallest.back(), run.style.size);
    }
  }

  std::vector<TextLine> out;
  out.reserve(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    TextLine tl;
    tl.width = widths[i];
    // A line with neither glyphs nor a break of its own, such as the one after a final line feed,
    // takes the first run's size.
    tl.height = LineHeight(tallest[i] > 0 ? tallest[i] : baseSize) * lineSpacing;
    for (const Glyph& g : lines[i]) {
      if (tl.runs.empty() || !(tl.runs.back().style == styles[g.style])) tl.runs.push_back({"", styles[g.style]});
      AppendUtf8(tl.runs.back().text, g.cp);
    }
    out.push_back(std::move(tl));
  }
  return out;
}

}  // namespace engine::richtext
