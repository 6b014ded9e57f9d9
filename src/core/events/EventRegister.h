#pragma once
#include "core/events/EventListener.h"
#include "core/events/EventManager.h"

namespace Corvane::EventsManager {

// What listeners call on themselves: start when their object is enabled, stop when it is disabled,
// once per record type. A class listening for several types names the type:
//   EventRegister::EventStartListening<JukeboxStarted>(this);
class EventRegister {
public:
    EventRegister() = delete;

    template <typename T> static void EventStartListening(EventListener<T>* caller) {
        EventManager::AddListener<T>(caller);
    }

    template <typename T> static void EventStopListening(EventListener<T>* caller) {
        EventManager::RemoveListener<T>(caller);
    }
};

} // namespace Corvane::EventsManager
