#pragma once
// The one error type of the save store.
#include <exception>
#include <stdexcept>
#include <string>

namespace qmgame {

// A save-store failure: a message text ("Decryption failed", ...) and, for a
// failed pipeline step, the error underneath.
class StrongboxException : public std::runtime_error {
 public:
  explicit StrongboxException(const std::string& message, std::exception_ptr inner = nullptr)
      : std::runtime_error(message), inner_(std::move(inner)) {}

  const std::exception_ptr& inner() const { return inner_; }
  // The text of the inner error, or empty when there is none.
  std::string innerMessage() const {
    if (!inner_) return {};
    try {
      std::rethrow_exception(inner_);
    } catch (const std::exception& e) {
      return e.what();
    } catch (...) {
      return "unknown error";
    }
  }

 private:
  std::exception_ptr inner_;
};

}  // namespace qmgame
