#pragma once

namespace quillfen {

// Working storage of the search, kept between searches so that a search allocates nothing.
struct SearchScratch {};

}  // namespace quillfen
