#pragma once

#include "core/World.h"
#include "editing/StoredSearch.h"
#include "platform/Mouse.h"

namespace quillfen {

// Edits at the pointer cell with the mouse, in every frame in which a button is held, as the
// keys do: the left button as Enter with the selected tool, or as W while no tool is
// selected; the right button as Backspace. A left press on the start or the target with no
// tool selected drags that end instead: it moves as S or T held along the way would move it.
// With Autopath ticked every edit searches after it.
void ApplyMouseButtons(World& world, const Mouse& mouse, SearchListener* listener);

}  // namespace quillfen
