#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "save_roadname.h"

// Where each name of a list of names first stands. The searches rebuild the road-name list for
// every walk, so this index costs one hash and no allocation per name, and emptying it keeps its
// table and clears it in one pass. Open addressing with linear probing in a table of small slots,
// so that a search over thousands of roads keeps it in cache; the names themselves stay in the
// list, which every lookup is handed. Lookups are inline: the walks make one for every road they
// pass.
//
// Positions are below 2^32 - 1, which marks a free slot.
class NamePositions {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // The position recorded for name, or kNone.
  std::size_t Find(const std::vector<Save_roadname>& nodes, std::string_view name) const {
    if (slots_.empty()) return kNone;
    const std::size_t slot = Locate(nodes, name, HashOf(name));
    return InUse(slot) ? slots_[slot].position : kNone;
  }

  // Records position for name unless name has one already. Returns the position recorded.
  std::size_t Insert(const std::vector<Save_roadname>& nodes, std::string_view name,
                     std::size_t position) {
    if (4 * (in_use_ + 1) > 3 * slots_.size()) Grow();
    const std::uint32_t hash = HashOf(name);
    const std::size_t slot = Locate(nodes, name, hash);
    if (InUse(slot)) return slots_[slot].position;
    slots_[slot] = {hash, static_cast<std::uint32_t>(position)};
    ++in_use_;
    return position;
  }

  // Forgets that name first stands at position; changes nothing when it does not.
  void Erase(std::string_view name, std::size_t position);

  void Clear();

 private:
  static constexpr std::uint32_t kFree = static_cast<std::uint32_t>(-1);

  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t position = kFree;
  };

  static std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * 0x9e3779b97f4a7c15;
    return hash ^ (hash >> 32);
  }

  template <typename Word>
  static std::uint64_t Load(const char* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
  }

  // Road names are a few characters long, so they are hashed a word at a time, with loads that
  // may overlap to cover every byte: the library's general string hash costs several times as
  // much.
  static std::uint32_t HashOf(std::string_view name) {
    const char* bytes = name.data();
    const std::size_t size = name.size();
    std::uint64_t hash = size;
    if (size >= 8) {
      for (std::size_t i = 0; i + 8 < size; i += 8) {
        hash = Mix(hash, Load<std::uint64_t>(bytes + i));
      }
      hash = Mix(hash, Load<std::uint64_t>(bytes + size - 8));
    } else if (size >= 4) {
      hash = Mix(hash, Load<std::uint32_t>(bytes) << 32 | Load<std::uint32_t>(bytes + size - 4));
    } else if (size > 0) {
      const auto byte = [bytes](std::size_t i) {
        return std::uint64_t{static_cast<unsigned char>(bytes[i])};
      };
      hash = Mix(hash, byte(0) << 16 | byte(size / 2) << 8 | byte(size - 1));
    }
    return static_cast<std::uint32_t>(hash);
  }

  bool InUse(std::size_t slot) const { return slots_[slot].position != kFree; }

  // The slot holding name, or the free slot where it would go.
  std::size_t Locate(const std::vector<Save_roadname>& nodes, std::string_view name,
                     std::uint32_t hash) const {
    std::size_t slot = hash & mask_;
    while (InUse(slot) &&
           (slots_[slot].hash != hash || nodes[slots_[slot].position].name != name)) {
      slot = (slot + 1) & mask_;
    }
    return slot;
  }

  void Grow();

  std::vector<Slot> slots_;  // a power of two in size, at most three quarters in use
  std::size_t mask_ = 0;     // slots_.size() - 1, once there are slots
  std::size_t in_use_ = 0;
};
