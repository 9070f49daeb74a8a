/*
 * Builds the process-wide event queue on first use and hands onProcessReset its clearing once.
 */
#include "platform/core/input.h"

#include "platform/core/reset.h"

namespace mq {

InputQueue& InputQueue::shared() {
    static InputQueue queue;
    static bool registered = onProcessReset([] { queue.clear(); });
    (void)registered;
    return queue;
}

} // namespace mq
