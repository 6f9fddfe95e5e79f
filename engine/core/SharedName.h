#pragma once
// A name many objects carry at once (every copy of a template names its parts
// alike): equal names share one counted copy of their text, which goes when
// the last holder lets go. Holding one costs a pointer.
//
//   SharedName a("Body"), b(std::string("Body"));   // one copy of "Body"
//   a.str() == "Body";                               // a std::string
//
// Making, copying and ending one is safe from any thread.
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class SharedName {
 public:
  SharedName();  // ""
  explicit SharedName(std::string_view text);
  SharedName(const SharedName& other);
  SharedName& operator=(const SharedName& other);
  ~SharedName();

  const std::string& str() const { return rep_->text; }

 private:
  struct Rep {
    std::string text;
    std::atomic<std::uint32_t> holders{1};
  };
  static Rep* Find(std::string_view text);
  static void Hold(Rep* rep);
  static void LetGo(Rep* rep);
  Rep* rep_;
};

}  // namespace engine
