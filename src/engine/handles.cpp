#include "platform/object_handle.h"

#include <vector>

namespace platform {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 is never handed out, so a zero index means null. Freed slots are reused with a new
// generation, which turns every old reference to them into null.
// Never freed: objects in static storage (templates) may outlive any other static.
std::vector<Slot>& Slots() {
    static auto* slots = new std::vector<Slot>(1);
    return *slots;
}
std::vector<std::uint32_t>& FreeSlots() {
    static auto* free = new std::vector<std::uint32_t>();
    return *free;
}

void Acquire(Object* o, std::uint32_t& index, std::uint32_t& generation) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = o;
    generation = slots[index].generation;
}

} // namespace

namespace detail {
Object* ResolveHandle(std::uint32_t index, std::uint32_t generation) {
    const auto& slots = Slots();
    if (index >= slots.size()) return nullptr;
    const Slot& s = slots[index];
    return s.generation == generation ? s.object : nullptr;
}
} // namespace detail

Object::Object() { Acquire(this, handleIndex_, handleGeneration_); }
Object::Object(const Object&) : Object() {}

Object::~Object() {
    auto& s = Slots()[handleIndex_];
    s.object = nullptr;
    ++s.generation;
    FreeSlots().push_back(handleIndex_);
}

} // namespace platform
