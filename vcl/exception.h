#pragma once

#include <stdexcept>

#include "ansi_string.h"

// The exception a handler raises to have its message shown to the user.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const AnsiString& message) : std::runtime_error(message) {}
  AnsiString Message() const { return what(); }
};

// Raised when a text is not an integer.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};
