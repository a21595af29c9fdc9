#pragma once

#include <cstdint>
#include <string>

#include "inspector/InspectorContent.h"

namespace quillfen {

// The inspector's content as the page's panel renders it: a JSON document of the replay bar
// and a list of sections, each a title, a note, a text and a table (columns, rows of texts,
// each row's look and the request a click on it sends), so that the page's script renders
// any section alike and a new part of the inspector is a new section here. Only the parts
// named in `parts` are filled in; the page keeps the others as they were.
std::string InspectorPanelDocument(const InspectorContent& content, std::uint32_t parts);

}  // namespace quillfen
