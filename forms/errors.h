#pragma once

#include <stdexcept>
#include <string>

namespace forms {

// A run-time error raised by a property call, a show or a late-bound set. Handlers never catch
// it: it ends the program through the unhandled-error report.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An invalid operation, a division by zero or an overflow in a handler's arithmetic.
class FloatingPointError : public Error {
  public:
    FloatingPointError() : Error("Floating-point error") {}
};

}  // namespace forms
