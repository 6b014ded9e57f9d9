#pragma once

namespace Corvane::EventsManager {

// Marker base of every listener, so that the bus can keep listeners of different record types in
// one kind of list. A class listening for several record types holds one of these per type (one
// per EventListener<T> base), and the bus always stores the one that belongs to the record type.
class EventListenerBase {
public:
    virtual ~EventListenerBase() = default;

protected:
    EventListenerBase() = default;
    EventListenerBase(const EventListenerBase&) = default;
    EventListenerBase& operator=(const EventListenerBase&) = default;
};

} // namespace Corvane::EventsManager
