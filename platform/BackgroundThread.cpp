#include "platform/BackgroundThread.h"

#if defined(__linux__)
#include <sys/resource.h>
#endif

namespace quillfen {

// On Linux the nice value belongs to the thread (elsewhere to the whole process, so it is left
// alone there), and a thread starts with its creator's; 19 is
// the lowest share of the processor short of idling.
void YieldToOtherThreads() {
#if defined(__linux__)
  constexpr int Lowest = 19;
  (void)setpriority(PRIO_PROCESS, 0, Lowest);
#endif
}

}  // namespace quillfen
