#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/SharedName.h"

using engine::SharedName;

// Equal texts share one copy; copies and reassignments keep their own text
// whatever happens to the names they came from.
TEST(SharedNameTest, EqualTextsShareOneCopyAndEachHolderKeepsItsText) {
  SharedName empty;
  EXPECT_EQ(empty.str(), "");
  EXPECT_EQ(&empty.str(), &SharedName("").str());
  SharedName body("Body");
  SharedName again(std::string("Body"));
  EXPECT_EQ(&body.str(), &again.str());
  SharedName head("Head");
  EXPECT_NE(&body.str(), &head.str());
  SharedName copy = head;
  {
    SharedName moved("Tail");
    copy = moved;
  }
  EXPECT_EQ(copy.str(), "Tail") << "outlives the name it was copied from";
  head = body;
  head = head;
  EXPECT_EQ(head.str(), "Body");
  EXPECT_EQ(SharedName("Head").str(), "Head") << "made again after its last holder went";
}

// Names made, copied and ended on several threads at once keep their texts.
TEST(SharedNameTest, ThreadsMakingAndEndingTheSameNamesKeepTheirTexts) {
  const std::vector<std::string> texts = {"a", "Body", "HpBar/Fill", "名字很长的一个节点名称"};
  std::vector<std::thread> threads;
  std::vector<int> wrong(4, 0);
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 20000; ++i) {
        const std::string& text = texts[(i + t) % texts.size()];
        SharedName n(text);
        SharedName c = n;
        if (c.str() != text) ++wrong[t];
      }
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(wrong, std::vector<int>(4, 0));
}
