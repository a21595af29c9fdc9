#pragma once

#include <cstdint>
#include <optional>

namespace quillfen {

// The machine's physical memory in bytes, or none where the system does not say.
std::optional<std::uint64_t> PhysicalMemoryBytes();

}  // namespace quillfen
