/*
 * Checks that a deep copy of a graph of records has equal values, shares no record with its
 * source, and keeps the source's own sharing: two fields on one record come out as two fields on
 * one copied record. The record types at the top each hand their members to a visitor through a
 * templated fields, and between them cover enums, nested values, null pointers, lists, an optional
 * list, cycles and a base class. The tests build a graph, copy it with DeepClone or Copy, then
 * compare values and pointer identity separately, since equal values alone would not show whether
 * a record was shared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/QmDeepCopyTool.h"
#include "foundation/records/Fields.h"

namespace {

using qmgame::QmDeepCopyTool;

enum class Kind : int32_t { none = 0, fire = 3 };

struct Leaf {
  int32_t hp = 0;
  std::string name;
  std::vector<int32_t> nums;
  // The visitor's type is a template parameter, so this one list serves different visitors. A
  // member missing from the list is never handed to v.
  template <class V>
  void fields(V& v) {
    QM_FIELD(hp);
    QM_FIELD(name);
    QM_FIELD(nums);
  }
};

struct Sheet {
  Kind kind = Kind::none;
  float speed = 0;
  // Two pointers of one type, so that a test can aim both at the same Leaf and see whether the
  // copies still coincide.
  std::shared_ptr<Leaf> first, second;
  Leaf inner;
  std::vector<std::shared_ptr<Leaf>> list;
  // Has three states to keep apart: no list, an empty list, and a list with elements.
  std::optional<std::vector<std::shared_ptr<Leaf>>> maybe;
  template <class V>
  void fields(V& v) {
    QM_FIELD(kind);
    QM_FIELD(speed);
    QM_FIELD(first);
    QM_FIELD(second);
    QM_FIELD(inner);
    QM_FIELD(list);
    QM_FIELD(maybe);
  }
};

// self, parent and kids can close loops of shared pointers, so a test that builds such a loop
// calls Cut before it drops its last handle.
struct Node {
  std::string name;
  std::shared_ptr<Node> self;
  std::shared_ptr<Node> parent;
  std::vector<std::shared_ptr<Node>> kids;
  template <class V>
  void fields(V& v) {
    QM_FIELD(name);
    QM_FIELD(self);
    QM_FIELD(parent);
    QM_FIELD(kids);
  }
  // Cycles of shared pointers keep each other alive; tests cut them.
  void Cut() {
    // Held until the end: the last reference to this node may be among them.
    auto keepSelf = std::move(self);
    auto keepParent = std::move(parent);
    // The recursion follows kids only, so kids must form a tree. Each child gives up its reference
    // to this node here, while keepSelf, keepParent or the caller's handle still holds what is
    // needed.
    for (auto& k : kids) k->Cut();
  }
};

struct Base {
  int32_t id = 0;
  std::vector<std::shared_ptr<Leaf>> held;
  template <class V>
  void fields(V& v) {
    QM_FIELD(id);
    QM_FIELD(held);
  }
};

struct Derived : Base {
  float extra = 0;
  template <class V>
  void fields(V& v) {
    QM_FIELD(extra);
    // Derived::fields hides the base's function of the same name, so the base's list has to be
    // called explicitly. Without this line id and held would not reach the visitor.
    Base::fields(v);
  }
};

std::shared_ptr<Leaf> MakeLeaf(int32_t hp, std::string name) {
  auto l = std::make_shared<Leaf>();
  l->hp = hp;
  l->name = std::move(name);
  l->nums = {1, 2, 3};
  return l;
}

TEST(QmDeepCopyToolTest, NoSourceGivesNoCopy) {
  std::shared_ptr<Sheet> none;
  EXPECT_EQ(QmDeepCopyTool::DeepClone(none), nullptr);
}

TEST(QmDeepCopyToolTest, ValuesAreEqualAndNothingIsSharedWithTheSource) {
  auto src = std::make_shared<Sheet>();
  src->kind = Kind::fire;
  src->speed = 1.25f;
  src->first = MakeLeaf(10, "灵石");
  src->inner = *MakeLeaf(5, "inner");
  src->list = {MakeLeaf(1, "a"), MakeLeaf(2, "b")};

  auto copy = QmDeepCopyTool::DeepClone(src);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, src);
  EXPECT_EQ(copy->kind, Kind::fire);
  EXPECT_EQ(copy->speed, 1.25f);
  ASSERT_NE(copy->first, nullptr);
  EXPECT_NE(copy->first, src->first);
  EXPECT_EQ(copy->first->name, "灵石");
  EXPECT_EQ(copy->first->nums, (std::vector<int32_t>{1, 2, 3}));
  // second was never set: a null pointer must stay null and not become an empty record.
  EXPECT_EQ(copy->second, nullptr);
  EXPECT_EQ(copy->inner.name, "inner");
  ASSERT_EQ(copy->list.size(), 2u);
  EXPECT_NE(copy->list[0], src->list[0]);
  EXPECT_EQ(copy->list[1]->name, "b");

  // Changing the copy, and what it reaches, leaves the source as it was.
  copy->first->hp = 99;
  copy->first->nums.push_back(4);
  copy->list[0]->name = "changed";
  copy->inner.hp = 77;
  EXPECT_EQ(src->first->hp, 10);
  EXPECT_EQ(src->first->nums.size(), 3u);
  EXPECT_EQ(src->list[0]->name, "a");
  EXPECT_EQ(src->inner.hp, 5);
}

TEST(QmDeepCopyToolTest, ASharedRecordStaysSharedWithinOneCopy) {
  auto src = std::make_shared<Sheet>();
  auto shared = MakeLeaf(3, "shared");
  src->first = shared;
  src->second = shared;
  // One Leaf is now reachable by four routes: first, second, list[0] and list[2]. list[1] is a
  // separate record and guards against a copier that merges too much.
  src->list = {shared, MakeLeaf(4, "own"), shared};

  auto copy = QmDeepCopyTool::DeepClone(src);
  EXPECT_EQ(copy->first, copy->second);
  EXPECT_NE(copy->first, shared);
  EXPECT_EQ(copy->list[0], copy->first);
  EXPECT_EQ(copy->list[2], copy->first);
  EXPECT_NE(copy->list[1], copy->first);

  // A second call makes a second, separate copy.
  auto again = QmDeepCopyTool::DeepClone(src);
  // The memory of what was already copied lasts for one call only. If it outlived the call, both
  // results would share their leaves.
  EXPECT_NE(again->first, copy->first);
}

TEST(QmDeepCopyToolTest, CyclesComeOutAmongTheCopies) {
  // A record that refers to itself, and children that refer back to their
  // parent through the parent's list.
  auto root = std::make_shared<Node>();
  root->name = "root";
  root->self = root;
  for (const char* n : {"k1", "k2"}) {
    auto k = std::make_shared<Node>();
    k->name = n;
    k->parent = root;
    root->kids.push_back(k);
  }

  auto copy = QmDeepCopyTool::DeepClone(root);
  // The self pointer must lead to the new record. Pointing at root would leak the source into the
  // copy, and following it without remembering visited records would never end.
  EXPECT_EQ(copy->self, copy);
  ASSERT_EQ(copy->kids.size(), 2u);
  for (auto& k : copy->kids) {
    EXPECT_EQ(k->parent, copy);
    EXPECT_NE(k, root->kids[0]);
    EXPECT_NE(k, root->kids[1]);
  }
  EXPECT_EQ(copy->kids[1]->name, "k2");
  // Starting inside the cycle gives the same shape from there.
  auto fromKid = QmDeepCopyTool::DeepClone(root->kids[0]);
  // Here k1 is copied first and the root is reached through its parent pointer. The copied root's
  // kids[0] must then be the k1 already begun, not a second copy of it.
  EXPECT_EQ(fromKid->parent->kids[0], fromKid);
  EXPECT_EQ(fromKid->parent->self, fromKid->parent);

  // The handle used for this call sits inside the kid and is emptied during the call. The copied
  // root survives until Cut returns because its own self pointer was moved into keepSelf first.
  fromKid->parent->Cut();
  copy->Cut();
  root->Cut();
}

TEST(QmDeepCopyToolTest, OptionalListsKeepNoneAndCopyTheirElements) {
  auto src = std::make_shared<Sheet>();
  auto none = QmDeepCopyTool::DeepClone(src);
  EXPECT_FALSE(none->maybe.has_value());

  // emplace without arguments makes the optional hold an empty list, which must not collapse into
  // no list.
  src->maybe.emplace();
  auto empty = QmDeepCopyTool::DeepClone(src);
  ASSERT_TRUE(empty->maybe.has_value());
  EXPECT_TRUE(empty->maybe->empty());

  src->first = MakeLeaf(1, "x");
  src->maybe->push_back(src->first);
  auto full = QmDeepCopyTool::DeepClone(src);
  ASSERT_EQ(full->maybe->size(), 1u);
  // Sharing is also kept between a plain field and an element inside the optional list.
  EXPECT_EQ((*full->maybe)[0], full->first);
  EXPECT_NE((*full->maybe)[0], src->first);
}

TEST(QmDeepCopyToolTest, FieldsOfTheBaseRecordAreCopiedToo) {
  auto src = std::make_shared<Derived>();
  src->extra = 2.5f;
  src->id = 7;
  src->held = {MakeLeaf(1, "held")};
  auto copy = QmDeepCopyTool::DeepClone(src);
  EXPECT_EQ(copy->extra, 2.5f);
  EXPECT_EQ(copy->id, 7);
  ASSERT_EQ(copy->held.size(), 1u);
  EXPECT_NE(copy->held[0], src->held[0]);
  EXPECT_EQ(copy->held[0]->name, "held");
}

TEST(QmDeepCopyToolTest, AConstRowGivesAChangeableCopy) {
  auto row = std::make_shared<Sheet>();
  row->first = MakeLeaf(100, "row");
  std::shared_ptr<const Sheet> constRow = row;
  // The source is seen as const, yet the result is assigned to a pointer to a non-const Sheet. The
  // write below proves that the row's own leaf is not the one being changed.
  std::shared_ptr<Sheet> mine = QmDeepCopyTool::DeepClone(constRow);
  mine->first->hp = 1;
  EXPECT_EQ(row->first->hp, 100);
}

TEST(QmDeepCopyToolTest, CopyOfValuesAndLists) {
  Sheet value;
  value.first = MakeLeaf(1, "v");
  value.second = value.first;
  // Copy takes the record by value, with no shared pointer around it, and still gives first and
  // second one common new leaf.
  Sheet copied = QmDeepCopyTool::Copy(value);
  EXPECT_NE(copied.first, value.first);
  EXPECT_EQ(copied.first, copied.second);

  // A bare list can be the starting point too: the repeated element stays one record, and the null
  // keeps its place.
  std::vector<std::shared_ptr<Leaf>> list{value.first, value.first, nullptr};
  auto listCopy = QmDeepCopyTool::Copy(list);
  ASSERT_EQ(listCopy.size(), 3u);
  EXPECT_NE(listCopy[0], value.first);
  EXPECT_EQ(listCopy[0], listCopy[1]);
  EXPECT_EQ(listCopy[2], nullptr);

  const std::vector<int32_t> ints{4, 5, 6};
  EXPECT_EQ(QmDeepCopyTool::Copy(ints), ints);
  EXPECT_EQ(QmDeepCopyTool::Copy(std::string("text")), "text");
}

}  // namespace
