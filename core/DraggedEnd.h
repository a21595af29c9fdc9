#pragma once

#include <cstdint>

namespace quillfen {

// Which end of the search a held left mouse button carries along with the pointer.
enum class DraggedEnd : std::uint8_t { None, Start, Target };

}  // namespace quillfen
