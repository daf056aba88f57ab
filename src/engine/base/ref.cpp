#include "engine/base/ref.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {
// Slot 0 matches no handle, so an empty handle needs no special case.
constinit detail::Slot unusedSlot{2};

struct SlotTable {
  std::vector<detail::Slot> slots{unusedSlot};
  std::vector<uint32_t> vacant;
};

// Never freed: static Refs and Tracked things may outlive any other static.
SlotTable& Table() {
  static SlotTable* table = new SlotTable;
  return *table;
}
}  // namespace

constinit detail::Slot* detail::slots = &unusedSlot;

void detail::ThrowBadRef(const char* function) {
  const std::string signature = function;
  throw std::logic_error("use of an empty or freed Ref " + signature.substr(signature.rfind('[')));
}

Tracked::Tracked() {
  SlotTable& table = Table();
  if (table.vacant.empty()) {
    table.vacant.push_back(static_cast<uint32_t>(table.slots.size()));
    table.slots.push_back({2});
    detail::slots = table.slots.data();
  }
  const uint32_t slot = table.vacant.back();
  table.vacant.pop_back();
  table.slots[slot].stamp |= 1u;
  trackedHandle = {slot, table.slots[slot].stamp & ~1u};
}

Tracked::~Tracked() {
  SlotTable& table = Table();
  table.slots[trackedHandle.slot] = {trackedHandle.generation + 2};
  table.vacant.push_back(trackedHandle.slot);
}
