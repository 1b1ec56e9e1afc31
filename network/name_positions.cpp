#include "name_positions.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kFirstSize = 16;

}  // namespace

// An entry is known by its position alone, so finding it compares no names. Later entries of the
// probe run then move up into the hole, so that lookups never need markers for erased entries.
void NamePositions::Erase(std::string_view name, std::size_t position) {
  if (slots_.empty()) return;
  std::size_t hole = HashOf(name) & mask_;
  while (InUse(hole) && slots_[hole].position != position) hole = (hole + 1) & mask_;
  if (!InUse(hole)) return;
  for (std::size_t next = (hole + 1) & mask_; InUse(next); next = (next + 1) & mask_) {
    const std::size_t home = slots_[next].hash & mask_;
    if (((next - home) & mask_) >= ((next - hole) & mask_)) {
      slots_[hole] = slots_[next];
      hole = next;
    }
  }
  slots_[hole] = Slot{};
  --in_use_;
}

void NamePositions::Clear() {
  std::fill(slots_.begin(), slots_.end(), Slot{});
  in_use_ = 0;
}

void NamePositions::Grow() {
  const std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? kFirstSize : 2 * old.size(), Slot{});
  mask_ = slots_.size() - 1;
  for (const Slot& entry : old) {
    if (entry.position == kFree) continue;
    std::size_t slot = entry.hash & mask_;
    while (InUse(slot)) slot = (slot + 1) & mask_;
    slots_[slot] = entry;
  }
}
