/*
 * Checks that records, structs that name their fields in a fields template, survive being written
 * as JSON, read back, compared and walked in pairs. Text can be made directly or by dumping a JSON
 * value, and read through a JSON value or a parsed document; the tests hold both writers and both
 * readers to the same results. A refused text shows as RecordReadError. The sample records mostly
 * have defaults other than zero, so a member missing from the text can be told from one that was
 * reset.
 */
#include "foundation/records/RecordJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/RecordEquality.h"
#include "foundation/records/RecordJsonRead.h"

namespace qmgame::records {
namespace {

// The fixed underlying type lets a Kind hold any int32 value, named or not; a test below reads 3
// into it.
enum class Kind : int32_t { none = 0, big = 7 };

struct Leaf {
  int32_t n = 1;
  std::string text = "leaf";
  template <class V>
  void fields(V& v) {
    QM_FIELD(n);
    QM_FIELD(text);
  }
};

struct Base {
  int32_t id = 0;
  std::string name;
  template <class V>
  void fields(V& v) {
    QM_FIELD(id);
    QM_FIELD(name);
  }
};

// Covers the kinds of field the readers and writers handle: enum, bool, numbers, nested record,
// shared pointer, lists and an optional list.
struct Thing : Base {
  Kind kind = Kind::big;
  bool flag = true;
  float ratio = 1.0f;
  uint32_t count = 10;
  int64_t big = 1;
  Leaf leaf;
  std::shared_ptr<Leaf> shared;
  // Two empty slots by default. A missing member keeps them, null empties the list, and a stored
  // list replaces them.
  std::vector<std::shared_ptr<Leaf>> slots = std::vector<std::shared_ptr<Leaf>>(2);
  std::vector<std::string> names;
  std::optional<std::vector<Leaf>> maybe;
  // Left out of fields, so it is neither written, counted nor compared: a read record equals its
  // source although this number differs.
  int32_t readHook = 0;

  // Called by the reader once the fields of the record are filled.
  void afterFieldsRead() { ++readHook; }

  template <class V>
  void fields(V& v) {
    QM_FIELD(kind);
    QM_FIELD(flag);
    QM_FIELD(ratio);
    QM_FIELD(count);
    QM_FIELD(big);
    QM_FIELD(leaf);
    QM_FIELD(shared);
    QM_FIELD(slots);
    QM_FIELD(names);
    QM_FIELD(maybe);
    // Comes last, so id and name end the JSON text and the list of field names.
    Base::fields(v);
  }
};

TEST(RecordJson, WritesDerivedFieldsFirstCompactWithNulls) {
  Thing t;
  t.name = "火球术";
  t.slots[1] = std::make_shared<Leaf>();
  // The enum is written as its number and a whole float keeps its ".0". An empty pointer, slot or
  // optional is written as null, but an empty list as [].
  EXPECT_EQ(toJsonText(t),
            "{\"kind\":7,\"flag\":true,\"ratio\":1.0,\"count\":10,\"big\":1,"
            "\"leaf\":{\"n\":1,\"text\":\"leaf\"},\"shared\":null,"
            "\"slots\":[null,{\"n\":1,\"text\":\"leaf\"}],\"names\":[],\"maybe\":null,"
            "\"id\":0,\"name\":\"火球术\"}");
}

TEST(RecordJson, FloatsAsShortestFloat32Text) {
  struct Case {
    float value;
    const char* text;
  };
  // 0.2f widened to double is about 0.200000003; the writer must give the shortest text that still
  // reads back as the same float. Small values take an exponent of at least two digits, 1e-05.
  const Case cases[] = {{0.2f, "0.2"},   {1.0f, "1.0"},  {3.0f, "3.0"},      {-0.5f, "-0.5"},
                        {0.1f, "0.1"},   {0.0f, "0.0"},  {123.456f, "123.456"},
                        {1e-5f, "1e-05"}, {16777216.0f, "16777216.0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(dumpCompact(Json(floatForJson(c.value))), c.text) << c.value;
    // And it reads back to the same float.
    Thing t;
    t.ratio = c.value;
    EXPECT_EQ(recordFromJsonText<Thing>(toJsonText(t)).ratio, c.value);
  }
}

TEST(RecordJson, TextEscapesOnlyQuotesBackslashesAndControls) {
  Base b;
  b.name = "a\"b\\c/d\n灵\x01";
  EXPECT_EQ(toJsonText(b), "{\"id\":0,\"name\":\"a\\\"b\\\\c/d\\n灵\\u0001\"}");
}

TEST(RecordJson, InvalidUtf8IsReplacedNotThrown) {
  Base b;
  b.name = "ab\xff";
  // Only asks that nothing is thrown; which text comes out is compared between the two writers in
  // TextWriterMatchesTheValueDump.
  EXPECT_NO_THROW(toJsonText(b));
}

TEST(RecordJson, RoundTripKeepsEverything) {
  Thing t;
  t.id = -3;
  t.kind = Kind::none;
  t.flag = false;
  t.ratio = 0.3f;
  // Above the int32 maximum of 2147483647, so going through a signed 32-bit number would spoil it;
  // the next value does not fit in 32 bits at all.
  t.count = 4000000000u;
  t.big = 2535000000;
  t.leaf.n = 9;
  t.shared = std::make_shared<Leaf>(Leaf{5, "s"});
  // Three slots against the default two, with the empty ones keeping their places.
  t.slots = {nullptr, std::make_shared<Leaf>(Leaf{2, "x"}), nullptr};
  t.names = {"火球术", ""};
  t.maybe = std::vector<Leaf>{Leaf{1, "a"}, Leaf{2, "b"}};
  const Thing back = recordFromJsonText<Thing>(toJsonText(t));
  EXPECT_TRUE(recordsEqual(t, back)) << firstDifference(t, back);
  // Exactly one call for one record read; recordsEqual above did not look at this number.
  EXPECT_EQ(back.readHook, 1);
}

TEST(RecordJson, EmptyOptionalListStaysDistinctFromNone) {
  Thing t;
  t.maybe = std::vector<Leaf>{};
  // Written as [], not null, which is what keeps an empty list apart from no list.
  const Thing back = recordFromJsonText<Thing>(toJsonText(t));
  ASSERT_TRUE(back.maybe.has_value());
  EXPECT_TRUE(back.maybe->empty());
  EXPECT_FALSE(recordFromJsonText<Thing>(toJsonText(Thing{})).maybe.has_value());
}

TEST(RecordJson, UnknownMembersIgnoredMissingKeepDefaults) {
  // The unknown members hold a list and an object, so the reader has to pass over nested values
  // too.
  const Thing t = recordFromJsonText<Thing>(R"({"zzz":[1,2],"name":"n","old":{"a":1},"id":4})");
  EXPECT_EQ(t.name, "n");
  EXPECT_EQ(t.id, 4);
  EXPECT_EQ(t.count, 10u);
  EXPECT_EQ(t.ratio, 1.0f);
  EXPECT_EQ(t.kind, Kind::big);
  EXPECT_EQ(t.slots.size(), 2u);
}

TEST(RecordJson, NullGivesEmptyTextListAndRecordNoneShared) {
  const Thing t = recordFromJsonText<Thing>(
      R"({"name":null,"names":null,"leaf":null,"shared":null,"slots":null,"maybe":null})");
  EXPECT_EQ(t.name, "");
  EXPECT_TRUE(t.names.empty());
  // Null resets a nested record to its defaults instead of failing; for a number, null is refused,
  // as the next tests show.
  EXPECT_EQ(t.leaf.n, 1);  // a default record
  EXPECT_EQ(t.shared, nullptr);
  EXPECT_TRUE(t.slots.empty());
  EXPECT_FALSE(t.maybe.has_value());
}

TEST(RecordJson, ListTakesExactlyTheStoredElements) {
  const Thing t = recordFromJsonText<Thing>(R"({"slots":[null,null,{"n":3},null]})");
  // Four, not the two default slots plus four.
  ASSERT_EQ(t.slots.size(), 4u);
  ASSERT_NE(t.slots[2], nullptr);
  EXPECT_EQ(t.slots[2]->n, 3);
  // Defaults also fill in members missing from an element inside a list.
  EXPECT_EQ(t.slots[2]->text, "leaf");
}

TEST(RecordJson, WrongTypesFailNamingTheField) {
  // Nothing is converted: 1 is no bool and "3" no number. 2147483648 is one past int32, 1.5 has a
  // fraction, and 1e300 is a good double but too large for a float. A root that is no object and
  // text that is no JSON fail with the same exception.
  const char* bad[] = {
      R"({"id":null})",           R"({"flag":1})",          R"({"id":"3"})",
      R"({"name":5})",            R"({"count":-1})",        R"({"id":2147483648})",
      R"({"id":1.5})",            R"({"names":{}})",        R"({"leaf":[]})",
      R"({"ratio":"x"})",         R"({"ratio":1e300})",     R"({"kind":true})",
      R"({"slots":[1]})",         R"([1,2])",               R"(not json)",
  };
  for (const char* text : bad) {
    EXPECT_THROW(recordFromJsonText<Thing>(text), RecordReadError) << text;
  }
  // The loop above has already shown that this text throws; here only the message matters.
  try {
    recordFromJsonText<Thing>(R"({"count":-1})");
  } catch (const RecordReadError& e) {
    EXPECT_NE(std::string(e.what()).find("count"), std::string::npos);
  }
}

TEST(RecordJson, NumbersAtTheEdgesOfTheirFields) {
  const Thing t = recordFromJsonText<Thing>(
      R"({"id":-2147483648,"count":4294967295,"big":-9223372036854775808,"ratio":2,"kind":3.0})");
  EXPECT_EQ(t.id, std::numeric_limits<int32_t>::min());
  EXPECT_EQ(t.count, 4294967295u);
  EXPECT_EQ(t.big, std::numeric_limits<int64_t>::min());
  EXPECT_EQ(t.ratio, 2.0f);
  EXPECT_EQ(static_cast<int>(t.kind), 3);  // an integer with no name is kept
}

TEST(RecordJson, MembersInAnyOrderAreFound) {
  const Base b = recordFromJsonText<Base>(R"({"name":"x","id":7})");
  EXPECT_EQ(b.id, 7);
  EXPECT_EQ(b.name, "x");
}

// The reader of parsed documents (the save store's) and the JSON-value reader
// agree on every text: the same record, or both refuse.
template <Record T>
void ExpectReadersAgree(const std::string& text) {
  // The checks sit in a shared helper, so without the trace a failure would not say which text
  // caused it.
  SCOPED_TRACE(text);
  // An optional left empty means that reader refused the text.
  std::optional<T> viaValue, viaDocument;
  try {
    viaValue = recordFromJsonText<T>(text);
  } catch (const RecordReadError&) {
  }
  try {
    const JsonDocument doc = JsonDocument::Parse(text);
    T t{};
    fromElement(doc.root(), t);
    // Set only after the whole record was read, so a record half filled before a refusal does not
    // count as a result.
    viaDocument = t;
  } catch (const RecordReadError&) {
  }
  // Stops here if only one reader refused, since the comparison below needs both records.
  ASSERT_EQ(viaValue.has_value(), viaDocument.has_value());
  if (viaValue) {
    EXPECT_TRUE(recordsEqual(*viaValue, *viaDocument)) << firstDifference(*viaValue, *viaDocument);
  }
}

TEST(RecordJsonRead, AgreesWithTheValueReader) {
  // Only agreement is checked, not which outcome is right. Beyond the texts used above there are a
  // member given twice, a byte order mark in front, and limits written as fractions:
  // 9223372036854775808.0 is one past the int64 maximum, while its negative is exactly the
  // minimum. The ratios lie at the largest float and past it.
  const char* texts[] = {
      R"({"zzz":[1,2],"name":"n","old":{"a":1},"id":4})",
      R"({"name":null,"names":null,"leaf":null,"shared":null,"slots":null,"maybe":null})",
      R"({"slots":[null,null,{"n":3},null]})",
      R"({"id":-2147483648,"count":4294967295,"big":-9223372036854775808,"ratio":2,"kind":3.0})",
      R"({"name":"x","id":7,"name":"y"})",
      R"({"id":null})", R"({"flag":1})", R"({"id":"3"})", R"({"name":5})", R"({"count":-1})",
      R"({"id":2147483648})", R"({"id":1.5})", R"({"names":{}})", R"({"leaf":[]})", R"({"ratio":"x"})",
      R"({"ratio":1e300})", R"({"kind":true})", R"({"slots":[1]})", R"([1,2])",
      R"({"big":9223372036854775807})", R"({"big":9223372036854775808.0})", R"({"big":-9223372036854775808.0})",
      R"({"count":4294967296.0})", R"({"count":4294967295.0})", R"({"id":2147483648.0})", R"({"id":-2147483648.0})",
      R"({"ratio":3.4028235e38})", R"({"ratio":-3.5e38})", R"({"maybe":[]})", R"({"maybe":[{"n":2}]})",
      "\xEF\xBB\xBF{\"id\":5}",
  };
  for (const char* text : texts) ExpectReadersAgree<Thing>(text);
}

TEST(RecordJsonRead, ListsPastTheLimitAndDeepNestingAreRefused) {
  // Builds a document with n empty names; names(2) gives {"names":["",""]}.
  auto names = [](size_t n) {
    std::string text = R"({"names":[)";
    for (size_t i = 0; i < n; ++i) text += i ? ",\"\"" : "\"\"";
    return text + "]}";
  };
  Thing t;
  // A list of exactly the limit still passes, one more is refused, and the value reader below
  // keeps the same limit.
  EXPECT_NO_THROW(fromElement(JsonDocument::Parse(names(kMaxListLength)).root(), t));
  EXPECT_EQ(t.names.size(), kMaxListLength);
  EXPECT_THROW(fromElement(JsonDocument::Parse(names(kMaxListLength + 1)).root(), t), RecordReadError);
  EXPECT_THROW(recordFromJsonText<Thing>(names(kMaxListLength + 1)), RecordReadError);
  // Refused while parsing, before any record is involved: 64 nested lists pass, 65 do not.
  EXPECT_THROW(JsonDocument::Parse(std::string(65, '[') + std::string(65, ']')), RecordReadError);
  EXPECT_NO_THROW(JsonDocument::Parse(std::string(64, '[') + std::string(64, ']')));
}

// The text writer gives what the JSON value's compact dump gives.
TEST(RecordJson, TextWriterMatchesTheValueDump) {
  // Control bytes with and without a short escape, byte 7F, and UTF-8 that is cut short, overlong,
  // a surrogate or out of range, so both writers must escape and replace alike.
  const char* texts[] = {"", "火球术", "a\"b\\c/d\n\r\t\b\f\x01\x1f\x7f", "ab\xff", "\xe7\x81", "\xe7\x81x",
                         "\xc0\xafz", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xf0\x9f\x98\x80", "\x80\x80灵"};
  // Includes negative zero, the largest float, the smallest normal one and the smallest of all.
  // JSON has no number for infinity or NaN; the writers must still give the same text for them.
  const float floats[] = {0.2f, 1.0f, -0.0f, 1e10f, 1e-7f, 3.4028235e38f, 1.17549435e-38f, 1e-45f,
                          16777216.0f, 123456789.0f, 0.1f, std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  Thing t;
  t.count = 4294967295u;
  t.big = std::numeric_limits<int64_t>::min();
  t.id = std::numeric_limits<int32_t>::min();
  for (const char* text : texts) {
    t.name = text;
    // The same text as a member and as list elements.
    t.names = {text, text};
    EXPECT_EQ(toJsonText(t), dumpCompact(toJson(t))) << text;
  }
  for (const float f : floats) {
    t.ratio = f;
    EXPECT_EQ(toJsonText(t), dumpCompact(toJson(t))) << f;
  }
}

TEST(RecordFields, NamesInListOrder) {
  EXPECT_EQ(fieldNames<Base>(), (std::vector<std::string>{"id", "name"}));
  // Ten fields of its own and two from Base; readHook is not among them.
  EXPECT_EQ(fieldCount<Thing>(), 12u);
  EXPECT_EQ(fieldNames<Thing>().front(), "kind");
  EXPECT_EQ(fieldNames<Thing>().back(), "name");
}

TEST(RecordEquality, FindsTheFirstDifferingField) {
  Thing a;
  a.slots[0] = std::make_shared<Leaf>();
  Thing b = a;
  // Copying a record copies its pointers, so until this line both records share one Leaf. Without
  // a new one, the change below would alter a as well.
  b.slots[0] = std::make_shared<Leaf>();  // another object, same value
  EXPECT_TRUE(recordsEqual(a, b));
  b.slots[0]->text = "other";
  // The path leads through the list index to the field inside the element.
  EXPECT_EQ(firstDifference(a, b), "slots[0].text");
  b = a;
  b.slots.push_back(nullptr);
  // A difference in length is reported as such, not as a difference at an index.
  EXPECT_EQ(firstDifference(a, b), "slots.size");
  b = a;
  b.maybe = std::vector<Leaf>{};
  EXPECT_EQ(firstDifference(a, b), "maybe");
  b = a;
  b.name = "n";
  EXPECT_EQ(firstDifference(a, b), "name");
  b = a;
  b.ratio = std::nanf("");
  a.ratio = std::nanf("");
  // NaN never equals itself with ==, yet two records that both hold it count as equal.
  EXPECT_TRUE(recordsEqual(a, b));
}

struct Node {
  int32_t v = 0;
  std::shared_ptr<Node> next;
  template <class V>
  void fields(V& vis) {
    // Calls the visitor directly under another parameter name, because a parameter named v, as in
    // the records above, would hide the member v.
    vis("v", v);
    vis("next", next);
  }
};

TEST(RecordEquality, CyclesDoNotRecurseForever) {
  auto a = std::make_shared<Node>();
  a->next = a;
  auto b = std::make_shared<Node>();
  b->next = b;
  // Each node is its own successor, so a comparison that simply followed next would never end.
  EXPECT_TRUE(recordsEqual(*a, *b));
  b->v = 1;
  EXPECT_FALSE(recordsEqual(*a, *b));
  // Breaks the cycles; a node that owns itself would never be freed.
  a->next.reset();
  b->next.reset();
}

// Takes the same field of two records at once. Both parameters share the type F, so a pair of
// different types would not compile.
struct CopyInto {
  template <class F>
  void operator()(const char*, F& dst, const F& src) {
    // if constexpr drops this for other types; adding 1 to a const std::string would not compile.
    // The extra 1 shows that the visitor itself wrote the value: 41 becomes 42.
    if constexpr (std::is_same_v<F, int32_t>) dst = src + 1;
  }
};

TEST(RecordFields, PairWalkGivesMatchingFieldsOfTwoRecords) {
  Base src;
  src.id = 41;
  Base dst;
  CopyInto c;
  forEachFieldPair(dst, std::as_const(src), c);
  EXPECT_EQ(dst.id, 42);
}

}  // namespace
}  // namespace qmgame::records

namespace qmgame::records {
namespace {

// One record twice: its texts as std::string, and as texts its copies share.
struct PlainTexts {
  int32_t id = 0;
  // Not empty, so a missing name, which keeps it, differs from a null one, which gives an empty
  // text.
  std::string name = "甲";
  std::string path;
  std::vector<std::string> names;
  template <class V>
  void fields(V& v) {
    QM_FIELD(id);
    QM_FIELD(name);
    QM_FIELD(path);
    QM_FIELD(names);
  }
};
// Has to keep the same fields, order and defaults as PlainTexts, since the test below compares the
// texts written from both.
struct SharedTexts {
  int32_t id = 0;
  SharedText name = "甲";
  SharedText path;
  std::vector<std::string> names;
  template <class V>
  void fields(V& v) {
    QM_FIELD(id);
    QM_FIELD(name);
    QM_FIELD(path);
    QM_FIELD(names);
  }
};

// Shared texts are stored and read exactly as plain ones: the same text from
// both writers, the same record or the same refusal from both readers.
TEST(RecordJson, SharedTextsStoreAndReadAsPlainTexts) {
  const char* texts[] = {
      R"({"id":3,"name":"火球术","path":"GW/Prefab/xkl-fh","names":["a"]})",
      R"({"name":null,"path":""})",
      R"({"path":"a\"b\\c\n\u0001"})",
      "{\"name\":\"ab\xff\"}",
      R"({"id":1})",
      R"({"name":5})",
      R"({"path":[]})",
      R"({"path":{"x":1}})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    ExpectReadersAgree<SharedTexts>(text);
    std::optional<PlainTexts> plain;
    std::optional<SharedTexts> shared;
    try {
      plain = recordFromJsonText<PlainTexts>(text);
    } catch (const RecordReadError&) {
    }
    try {
      shared = recordFromJsonText<SharedTexts>(text);
    } catch (const RecordReadError&) {
    }
    ASSERT_EQ(plain.has_value(), shared.has_value());
    // Both refused the text, so there is nothing left to compare.
    if (!plain) continue;
    EXPECT_EQ(shared->name, plain->name);
    EXPECT_EQ(shared->path, plain->path);
    EXPECT_EQ(toJsonText(*shared), toJsonText(*plain));
    EXPECT_EQ(dumpCompact(toJson(*shared)), dumpCompact(toJson(*plain)));
    EXPECT_EQ(dumpCompact(toJson(*shared)), toJsonText(*shared));
  }
}

TEST(RecordJson, CopiesShareTheirTextsUntilOneIsWritten) {
  SharedTexts a;
  a.path = std::string("GW/Prefab/") + "qm-xiaolonghong";
  SharedTexts b = a;
  // Compares addresses, not characters: a copied text would be equal but lie elsewhere.
  EXPECT_EQ(b.path.str().data(), a.path.str().data()) << "one text for both copies";
  EXPECT_TRUE(recordsEqual(a, b));
  // Gives b a text of its own; a must keep the old one, as checked below.
  b.name = "玩家" + b.name;
  b.path = b.path + "-2";
  EXPECT_EQ(a.name, "甲");
  EXPECT_EQ(a.path, "GW/Prefab/qm-xiaolonghong");
  EXPECT_EQ(b.name, "玩家甲");
  EXPECT_EQ(b.path, std::string("GW/Prefab/qm-xiaolonghong-2"));
  // Both name and path differ by now; name is reported because it comes first in the field list.
  EXPECT_EQ(firstDifference(a, b), "name");
  b.name.clear();
  EXPECT_TRUE(b.name.empty());
  EXPECT_EQ(toJsonText(b), R"({"id":0,"name":"","path":"GW/Prefab/qm-xiaolonghong-2","names":[]})");
}

}  // namespace
}  // namespace qmgame::records
