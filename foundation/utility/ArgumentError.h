#pragma once
// The two plain error kinds of the kits: an argument a call cannot take
// (naming the parameter) and an operation the value does not allow.
//
//   throw ArgumentError("length", "must not be negative");
//   catch (const ArgumentError& e) { use(e.paramName()); }
#include <stdexcept>
#include <string>

namespace qmgame {

class ArgumentError : public std::invalid_argument {
 public:
  ArgumentError(std::string paramName, const std::string& message)
      : std::invalid_argument(message.empty() ? paramName : message + " (Parameter '" + paramName + "')"),
        paramName_(std::move(paramName)) {}
  const std::string& paramName() const { return paramName_; }

 private:
  std::string paramName_;
};

class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace qmgame
