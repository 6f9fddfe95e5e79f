/*
 * Checks, generates and reshapes text. Some checks run a regex that is compiled once and shared;
 * mail addresses and GUIDs are trimmed and then handed to small scanners over string views. Random
 * texts draw from the engine's global stream, which the seeded overload saves and puts back. The
 * name conversions work byte by byte and change the case of ASCII letters only, so multi-byte
 * UTF-8 characters pass through whole.
 */
#include "foundation/utility/StringUtility.h"

#include <cctype>
#include <regex>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/utility/ArgumentError.h"

namespace qmgame {
namespace {

// The function-local static compiles the pattern on the first call, and C++ makes that
// initialization thread-safe. The three accessors below work the same way.
const std::regex& HexColor() {
  static const std::regex r(StringUtility::kHexColorPattern);
  return r;
}
const std::regex& VariableName() {
  static const std::regex r(StringUtility::kVariableNamePattern);
  return r;
}
const std::regex& MarkupTag() {
  static const std::regex r(StringUtility::kMarkupTagPattern);
  return r;
}
const std::regex& WebUrl() {
  static const std::regex r(StringUtility::kWebUrlPattern);
  return r;
}

bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
char Upper(char c) { return IsAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
// The cast matters because the cctype functions are undefined for negative values, which a plain
// char can hold for bytes from 0x80 up.
bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Returns a view into the caller's text, without copying.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Anything between two quotes is accepted as it is. Unquoted, dots may only stand between other
// characters: "a.b" passes, ".a", "a." and "a..b" do not.
bool LocalPartOk(std::string_view local) {
  if (local.empty()) return false;
  if (local.size() >= 2 && local.front() == '"' && local.back() == '"') return true;  // quoted local part
  static constexpr std::string_view kAllowed = "!#$%&'*+-/=?^_`{|}~.";
  if (local.front() == '.' || local.back() == '.') return false;
  for (size_t i = 0; i < local.size(); ++i) {
    const char c = local[i];
    if (c == '.' && i + 1 < local.size() && local[i + 1] == '.') return false;
    // Bytes from 0x80 up are let through so that UTF-8 letters count as valid.
    const bool ok = std::isalnum(static_cast<unsigned char>(c)) || kAllowed.find(c) != std::string_view::npos ||
                    static_cast<unsigned char>(c) >= 0x80;
    if (!ok) return false;
  }
  return true;
}

bool DomainOk(std::string_view domain) {
  if (domain.empty()) return false;
  // A bracketed domain only has to be closed and hold at least one character; its content is not
  // examined.
  if (domain.front() == '[') return domain.size() > 2 && domain.back() == ']';
  size_t start = 0;
  // The "<=" allows one more round after a trailing dot: for "a." start becomes 2, the size, and
  // the empty label found there rejects the domain.
  while (start <= domain.size()) {
    size_t dot = domain.find('.', start);
    if (dot == std::string_view::npos) dot = domain.size();
    std::string_view label = domain.substr(start, dot - start);
    if (label.empty()) return false;
    for (char c : label)
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || static_cast<unsigned char>(c) >= 0x80))
        return false;
    if (dot == domain.size()) break;
    start = dot + 1;
  }
  return true;
}

bool HexRun(std::string_view s, size_t pos, size_t n) {
  if (pos + n > s.size()) return false;
  for (size_t i = 0; i < n; ++i)
    if (!IsHexDigit(s[pos + i])) return false;
  return true;
}

bool GuidN(std::string_view s) { return s.size() == 32 && HexRun(s, 0, 32); }
// The length check makes the indexing below valid: 32 digits and 4 hyphens are exactly 36
// characters.
bool GuidD(std::string_view s) {
  if (s.size() != 36) return false;
  const size_t groups[] = {8, 4, 4, 4, 12};
  size_t pos = 0;
  for (size_t g = 0; g < 5; ++g) {
    if (!HexRun(s, pos, groups[g])) return false;
    pos += groups[g];
    if (g < 4) {
      if (s[pos] != '-') return false;
      ++pos;
    }
  }
  return true;
}
// The size is tested first, so front() and back() are not reached on an empty view.
bool GuidB(std::string_view s) { return s.size() == 38 && s.front() == '{' && s.back() == '}' && GuidD(s.substr(1, 36)); }
bool GuidP(std::string_view s) { return s.size() == 38 && s.front() == '(' && s.back() == ')' && GuidD(s.substr(1, 36)); }
// {0xXXXXXXXX,0xXXXX,0xXXXX,{0xXX,0xXX,0xXX,0xXX,0xXX,0xXX,0xXX,0xXX}}
bool GuidX(std::string_view s) {
  size_t pos = 0;
  // Consumes one character if it matches and leaves pos alone otherwise, so the checks below can
  // be chained with "||".
  auto lit = [&](char c) {
    if (pos < s.size() && s[pos] == c) {
      ++pos;
      return true;
    }
    return false;
  };
  // Takes "0x" and then 1 to maxDigits digits, so short groups such as 0x1 pass. A digit too many
  // stays unread and fails the separator check that follows.
  auto hex = [&](size_t maxDigits) {
    if (!(lit('0') && (lit('x') || lit('X')))) return false;
    size_t n = 0;
    while (pos < s.size() && IsHexDigit(s[pos]) && n < maxDigits) ++pos, ++n;
    return n > 0;
  };
  if (!lit('{') || !hex(8) || !lit(',') || !hex(4) || !lit(',') || !hex(4) || !lit(',') || !lit('{')) return false;
  for (int i = 0; i < 8; ++i) {
    if (!hex(2)) return false;
    if (i < 7 && !lit(',')) return false;
  }
  // Comparing pos with the size rejects text after the closing braces.
  return lit('}') && lit('}') && pos == s.size();
}

}  // namespace

bool StringUtility::IsHexadecimal(std::string_view text) {
  return std::regex_match(text.begin(), text.end(), HexColor());
}

bool StringUtility::IsEmail(std::string_view text) {
  std::string_view s = Trim(text);
  if (const size_t open = s.rfind('<'); open != std::string_view::npos) {
    if (s.back() != '>') return false;
    s = Trim(s.substr(open + 1, s.size() - open - 2));
  }
  // Splitting at the last "@" lets a quoted local part contain one, as in "a@b"@c.d with its
  // quotes.
  const size_t at = s.rfind('@');
  if (at == std::string_view::npos) return false;
  return LocalPartOk(s.substr(0, at)) && DomainOk(s.substr(at + 1));
}

bool StringUtility::IsWebUrl(std::string_view text) {
  return std::regex_search(text.begin(), text.end(), WebUrl());
}

bool StringUtility::IsVariableName(std::string_view text) {
  return std::regex_match(text.begin(), text.end(), VariableName());
}

std::string StringUtility::RandomInsecure(int length) {
  if (length < 0) throw ArgumentError("length", "Length must not be negative.");
  static const std::string_view alphabet = kRandomAlphabet;
  std::string out;
  out.reserve(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i)
    out += alphabet[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(alphabet.size())))];
  return out;
}

std::string StringUtility::RandomInsecure(int length, uint32_t seed) {
  // Checked before the stream is saved and reseeded, so a bad length leaves the global stream
  // untouched.
  if (length < 0) throw ArgumentError("length", "Length must not be negative.");
  const engine::RandomSource saved = engine::Random::Global();
  engine::Random::InitState(seed);
  std::string out = RandomInsecure(length);
  engine::Random::Global() = saved;
  return out;
}

// Empty lines are not reported, because breaks are skipped before a line is read: "a\r\n\nb" gives
// "a" with position 3, then "b" with position 5, then nothing. When nothing is returned, position
// keeps its value.
std::optional<std::string> StringUtility::ReadLine(std::string_view text, std::ptrdiff_t& position) {
  const auto size = static_cast<std::ptrdiff_t>(text.size());
  if (position < 0 || position >= size) return std::nullopt;
  std::ptrdiff_t p = position;
  while (p < size && (text[p] == '\r' || text[p] == '\n')) ++p;
  if (p >= size) return std::nullopt;
  std::ptrdiff_t end = p;
  while (end < size && text[end] != '\r' && text[end] != '\n') ++end;
  std::string line(text.substr(static_cast<size_t>(p), static_cast<size_t>(end - p)));
  if (end >= size) {
    position = size;
  } else {
    position = end + ((text[end] == '\r' && end + 1 < size && text[end + 1] == '\n') ? 2 : 1);
  }
  return line;
}

std::string StringUtility::ToDisplayName(std::string_view fieldName) {
  std::string_view s = fieldName;
  // Only one prefix goes: "_m_x" loses its "_" and becomes "M_x".
  if (s.starts_with("_"))
    s.remove_prefix(1);
  else if (s.starts_with("m_"))
    s.remove_prefix(2);
  std::string out(s);
  if (!out.empty()) out[0] = Upper(out[0]);
  return out;
}

std::string StringUtility::AddSpacesBeforeCapitals(std::string_view text) {
  std::string out(text);
  if (out.size() < 3) return out;
  // Walking backwards keeps an insertion from shifting places still to be visited. The index runs
  // from size - 2 down to 1, so both neighbours exist. Requiring a lower-case successor keeps
  // capital runs together: "HPValue" becomes "HP Value".
  for (size_t i = out.size() - 1; i-- > 1;) {
    if (IsAsciiUpper(out[i]) && IsAsciiLower(out[i + 1]) && out[i - 1] != ' ') out.insert(i, 1, ' ');
  }
  return out;
}

std::string StringUtility::FromAllCapsToReadableFormat(std::string_view text) {
  if (text.empty()) return std::string(text);
  std::string out;
  size_t start = 0;
  for (;;) {
    const size_t cut = text.find('_', start);
    std::string part(text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
    for (char& c : part) c = Lower(c);
    if (!part.empty()) part[0] = Upper(part[0]);
    // A nonzero start marks every part after the first. Empty parts still get their space, so
    // "A__B" becomes "A  B" with two.
    if (start != 0) out += ' ';
    out += part;
    if (cut == std::string_view::npos) break;
    start = cut + 1;
  }
  return out;
}

std::string StringUtility::FromReadableFormatToAllCaps(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = c == ' ' ? '_' : Upper(c);
  return out;
}

std::ptrdiff_t StringUtility::IndexOfNth(std::string_view text, std::string_view value, int nth) {
  if (nth < 0) throw ArgumentError("nth", "Can not find a negative index of substring in string.");
  size_t from = 0;
  std::ptrdiff_t found = -1;
  const int times = nth == 0 ? 1 : nth;
  for (int i = 0; i < times; ++i) {
    // Only an empty value can get past the end: in "ab" it is found at 0, 1 and 2, then from is 3
    // and the fourth search gives -1.
    if (from > text.size()) return -1;
    const size_t at = text.find(value, from);
    if (at == std::string_view::npos) return -1;
    found = static_cast<std::ptrdiff_t>(at);
    from = at + 1;
  }
  return found;
}

std::ptrdiff_t StringUtility::IndexOfNth(std::string_view text, char value, int nth) {
  // The view points at the local parameter, which lives until the call returns.
  return IndexOfNth(text, std::string_view(&value, 1), nth);
}

bool StringUtility::IsValidGuid(std::string_view text) {
  const std::string_view s = Trim(text);
  return GuidN(s) || GuidD(s) || GuidB(s) || GuidP(s) || GuidX(s);
}

bool StringUtility::IsValidGuid(std::string_view text, std::string_view format) {
  if (format.size() != 1) throw ArgumentError("format", "Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\", \"b\", \"X\" or \"x\".");
  const std::string_view s = Trim(text);
  // The size check above guarantees that format[0] exists, and Upper lets either case select the
  // form. Any other single character falls out of the switch to the throw.
  switch (Upper(format[0])) {
    case 'N': return GuidN(s);
    case 'D': return GuidD(s);
    case 'B': return GuidB(s);
    case 'P': return GuidP(s);
    case 'X': return GuidX(s);
  }
  throw ArgumentError("format", "Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\", \"b\", \"X\" or \"x\".");
}

std::string StringUtility::StripHtmlTags(std::string_view text) {
  // The lazy pattern ends each match at the nearest ">", so "<b>x</b>" leaves "x". Anything
  // between angle brackets goes, tag or not, but "." does not match a line break, so a tag split
  // across lines stays.
  return std::regex_replace(std::string(text), MarkupTag(), "");
}

}  // namespace qmgame
