#pragma once
// Events that live for the whole run: a class's static events and the events that an
// accessor keeps in a function's static. Each one enrols with the process reset as it
// is made, so that resetProcessState() drops the handlers of every one of them.

#include "platform/core/event.h"
#include "platform/core/reset.h"

namespace mq {

/// An Event of static storage duration whose handlers the process reset clears. Only for
/// statics: the reset it enrols keeps its address for the rest of the run.
template <class... Args>
class StaticEvent : public Event<Args...> {
public:
    StaticEvent() {
        onProcessReset([this] { this->clear(); });
    }
};

} // namespace mq
