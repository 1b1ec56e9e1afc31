#pragma once

#include <string>

// The program's text: UTF-8 bytes, compared exactly, byte for byte.
using AnsiString = std::string;
