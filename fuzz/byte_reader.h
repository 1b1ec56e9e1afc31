#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reads a fuzzer's input from the front, one field after another, so that a seed can be written by
// hand. Past the end every byte reads as 0.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool AtEnd() const { return position_ == size_; }

  std::uint8_t Byte() { return AtEnd() ? 0 : data_[position_++]; }

  std::int32_t Int32() {
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{Byte()} << shift;
    return static_cast<std::int32_t>(bits);
  }

  std::string Text(std::size_t length) {
    std::string text;
    while (text.size() < length && !AtEnd()) text.push_back(static_cast<char>(Byte()));
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};
