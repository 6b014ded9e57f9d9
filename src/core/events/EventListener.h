#pragma once
#include "core/events/EventListenerBase.h"
#include "core/events/EventManager.h"

namespace Corvane::EventsManager {

// Implemented by every object that listens for record type T; a class that listens for several
// types derives from several instances, one OnEvent overload each.
template <typename T> class EventListener : public EventListenerBase {
public:
    // Called once per raise of T, on the main thread, with the listener's own copy of the record.
    virtual void OnEvent(T eventType) = 0;

    // Listeners stop listening when they are disabled. Should one be destroyed while still
    // registered, it leaves the bus here, so the bus never calls into a destroyed object.
    ~EventListener() override { EventManager::RemoveListener<T>(this); }

protected:
    EventListener() = default;
    // A copy is a new object: it is not registered, whatever the original was.
    EventListener(const EventListener&) : EventListenerBase() {}
    EventListener& operator=(const EventListener&) { return *this; }
};

} // namespace Corvane::EventsManager
