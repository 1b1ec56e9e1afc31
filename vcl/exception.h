#pragma once

#include <stdexcept>

#include "ansi_string.h"

// The exception a handler raises to have its message shown to the user. The message is kept whole:
// what() ends at the first NUL byte, which a text may hold.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const AnsiString& message) : std::runtime_error(message), message_(message) {}
  AnsiString Message() const { return message_; }

 private:
  AnsiString message_;
};

// Raised when a text is not an integer.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};
