#pragma once

namespace quillfen {

// Makes the calling thread, and every thread it starts from then on, give way to the
// program's other threads whenever the machine has more work than cores: for work beside the
// frames, which must never hold a frame up. Where the system has no such setting, nothing
// changes.
void YieldToOtherThreads();

}  // namespace quillfen
