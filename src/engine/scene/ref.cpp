/*
 * Gives every tracked object a slot and a generation number, by which a handle can be told from
 * one to an earlier object in the same slot. Destruction raises the number and frees the slot for
 * reuse.
 */
#include "engine/scene/ref.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

constinit std::uint32_t reserved_slot = 1;

struct SlotTable {
    std::vector<std::uint32_t> generations{reserved_slot};
    std::vector<std::uint32_t> free;
};

SlotTable& slot_table() {
    static SlotTable table;
    return table;
}

}  // namespace

constinit std::uint32_t* detail::generations = &reserved_slot;

void detail::throw_dead_reference(const std::type_info& reference_type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(reference_type.name(), nullptr, nullptr, nullptr), &std::free);
    throw DeadReference(fmt::format("use of an empty or dead {}", name ? name.get() : reference_type.name()));
}

Tracked::Tracked() {
    SlotTable& table = slot_table();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        // Growing the vector may move its storage, so the shared pointer is renewed.
        detail::generations = table.generations.data();
    }
    handle_ = {table.free.back(), table.generations[table.free.back()]};
    table.free.pop_back();
}

Tracked::~Tracked() {
    // Slot 1 starts at generation 1; its next occupant gets 2, so older handles no longer match.
    ++detail::generations[handle_.slot];
    slot_table().free.push_back(handle_.slot);
}

}  // namespace engine
