#pragma once
// Text helpers: pattern checks, random texts, line reading, name formats.
//
//   StringUtility::IsHexadecimal("#fa0")                    // true
//   size_t pos = 0; while (auto line = StringUtility::ReadLine(text, pos)) use(*line);
//   StringUtility::ToDisplayName("m_maxHp")                 // "MaxHp"
//   StringUtility::IndexOfNth("aaa", "aa", 2)               // 1 (finds may overlap)
//
// Rules: texts are UTF-8; letters are the ASCII letters. A C++ text is never
// "missing", so the checks for a missing text of the original kit have no
// counterpart; a negative length or count is an ArgumentError naming the
// parameter ("length", "nth").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qmgame {

class StringUtility {
 public:
  static constexpr const char* kHexColorPattern = "^#([a-fA-F0-9]{6}|[a-fA-F0-9]{3})$";
  static constexpr const char* kVariableNamePattern = "^[a-zA-Z0-9_]+$";
  static constexpr const char* kMarkupTagPattern = "<.*?>";
  static constexpr const char* kWebUrlPattern =
      R"((https://|www\.)?[-a-zA-Z0-9@:%._+~#=]{1,256}\.[a-zA-Z0-9()]{1,6}\b([-a-zA-Z0-9()@:%_+.~#?&/=]*))";
  static constexpr const char* kRandomAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

  static bool IsHexadecimal(std::string_view text);
  // A mail address: an optional display name with the address in <...>, a
  // local part and a domain around one "@".
  static bool IsEmail(std::string_view text);
  // The web-address pattern occurs somewhere in the text.
  static bool IsWebUrl(std::string_view text);
  static bool IsVariableName(std::string_view text);

  // `length` characters of kRandomAlphabet from the engine's random stream;
  // with a seed the stream is seeded for the call and restored afterwards.
  static std::string RandomInsecure(int length);
  static std::string RandomInsecure(int length, uint32_t seed);

  // The next line from `position`: line breaks there are skipped, the run up
  // to the next CR or LF is returned and `position` moves past that break
  // (CR LF is one break); the last line without a break moves it to the end.
  // Nothing for a negative position, one at or past the end, or only breaks left.
  static std::optional<std::string> ReadLine(std::string_view text, std::ptrdiff_t& position);

  // Drops the first member prefix ("_", else "m_") and upper-cases the first character left.
  static std::string ToDisplayName(std::string_view fieldName);
  // "MaxHpValue" -> "Max Hp Value"; texts shorter than 3 unchanged.
  static std::string AddSpacesBeforeCapitals(std::string_view text);
  // "MAX_HP" -> "Max Hp"; the empty text unchanged.
  static std::string FromAllCapsToReadableFormat(std::string_view text);
  // "Max hp" -> "MAX_HP"; the empty text unchanged.
  static std::string FromReadableFormatToAllCaps(std::string_view text);

  // Byte position of the n-th occurrence (n 0 or 1: the first), each search
  // starting one character after the last find; -1 with fewer.
  static std::ptrdiff_t IndexOfNth(std::string_view text, std::string_view value, int nth);
  static std::ptrdiff_t IndexOfNth(std::string_view text, char value, int nth);

  // A GUID in any of the forms N (32 digits), D (8-4-4-4-12), B ({D}), P ((D))
  // and X ({0x..,0x..,0x..,{0x..,...}}); with a format only that one (a bad
  // format letter is an ArgumentError naming "format"). Blanks around it are allowed.
  static bool IsValidGuid(std::string_view text);
  static bool IsValidGuid(std::string_view text, std::string_view format);

  static std::string StripHtmlTags(std::string_view text);
};

}  // namespace qmgame
