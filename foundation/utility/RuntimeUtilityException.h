#pragma once
// The kit's own error types. Each message carries its kind in front:
//   RuntimeUtilityException("x").what()  == "[qmgame] - [RuntimeUtilityException] x"
//   NullOrEmptyException("assetPath")     == "[qmgame] - [RuntimeUtilityException]  - [A value was null or empty] - assetPath was null or empty."
// An inner error (the cause) may be kept with each.
#include <exception>
#include <stdexcept>
#include <string>

namespace qmgame {

class RuntimeUtilityException : public std::runtime_error {
 public:
  explicit RuntimeUtilityException(const std::string& message, std::exception_ptr inner = nullptr)
      : std::runtime_error("[qmgame] - [RuntimeUtilityException] " + message), inner_(std::move(inner)) {}
  const std::exception_ptr& inner() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

class LazyDictionaryException : public RuntimeUtilityException {
 public:
  explicit LazyDictionaryException(const std::string& message, std::exception_ptr inner = nullptr)
      : RuntimeUtilityException("- [An error occurred during interaction with a lazy dictionary] - " + message,
                                std::move(inner)) {}
};

class NullOrEmptyException : public RuntimeUtilityException {
 public:
  explicit NullOrEmptyException(const std::string& paramName, std::exception_ptr inner = nullptr)
      : RuntimeUtilityException(" - [A value was null or empty] - " + paramName + " was null or empty.", std::move(inner)),
        paramName_(paramName) {}
  const std::string& paramName() const { return paramName_; }

 private:
  std::string paramName_;
};

}  // namespace qmgame
