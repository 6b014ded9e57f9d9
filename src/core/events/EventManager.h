#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/events/EventListenerBase.h"

namespace Corvane::EventsManager {

template <typename T> class EventListener;
class EventManager;

// One record type's entry in the registry: its listeners in order of registration. The type's key
// is in the registry while this list is non-empty; removing the last listener removes the key.
class EventTypeSlot {
public:
#if defined(__cpp_lib_constexpr_vector)
    constexpr EventTypeSlot() noexcept : m_Listeners() {}
#else
    // A C++ library without compile-time vectors (the browser build's): the slots are made while statics are
    // initialised, before main, where nothing listens yet.
    EventTypeSlot() noexcept : m_Listeners() {}
#endif
    // Never destroyed, so listeners may still leave while static objects are destroyed at exit.
    ~EventTypeSlot() {}
    EventTypeSlot(const EventTypeSlot&) = delete;
    EventTypeSlot& operator=(const EventTypeSlot&) = delete;

private:
    friend class EventManager;
    union {
        std::vector<EventListenerBase*> m_Listeners;
    };
    // Counts removals of the key. A raise that was walking the list when its key was removed stops
    // there: that list is gone, and listeners added afterwards belong to a new one.
    std::uint32_t m_Generation = 0;
};

using EventTypeKey = const EventTypeSlot*;

// Process-wide registry of listeners keyed by record type. Main thread only; no locks.
// Holds plain pointers: it neither owns nor keeps alive the listeners.
class EventManager {
public:
    EventManager() = delete;

    template <typename T> static EventTypeKey TypeKey() noexcept { return &_subscribersList<T>; }

    // Appends `listener` to T's list unless it is already there (a listener is held at most once
    // per record type). A null listener is refused with a warning.
    template <typename T> static void AddListener(EventListener<T>* listener) {
        AddToList(_subscribersList<T>, listener);
    }

    // Removes the first element that is `listener` itself; T's key goes when its list is empty.
    // A listener that is not registered is ignored.
    template <typename T> static void RemoveListener(EventListener<T>* listener) {
        RemoveFromList(_subscribersList<T>, listener);
    }

    // Hands a copy of `newEvent` to every listener of T, in order of registration. Works on the
    // live list, re-reading its length at every step: a listener removed during the raise shifts
    // the later ones down by one (the next one is then skipped for this raise), and one added
    // during the raise is called in it. Catches nothing: an exception from a listener ends the
    // raise and reaches the caller. No allocation.
    template <typename T> static void TriggerEvent(T newEvent);
    // The same raise from a record that the caller keeps (a record type's static instance), without the copy
    // into the raise: every listener still gets its own copy. Should the kept record be about to change while
    // it is being raised (a nested raise of the same type), the raise copies it first (BeforeKeptChange), so
    // later listeners of the outer raise get what it started with.
    template <typename T> static void TriggerKeptEvent(const T& kept);
    // Called before changing a record passed to TriggerKeptEvent: raises under way from it take their copy.
    template <typename T> static void BeforeKeptChange(const T& kept);

    // True when `type` has a list and that very object is in it.
    static bool SubscriptionExists(EventTypeKey type, const EventListenerBase* receiver) noexcept;

    template <typename T> static bool SubscriptionExists(const EventListener<T>* receiver) noexcept {
        return SubscriptionExists(TypeKey<T>(), receiver);
    }

    // Whether T currently has a key (a list) in the registry; for tests and diagnostics.
    template <typename T> static bool HasListenerList() noexcept { return !_subscribersList<T>.m_Listeners.empty(); }

    template <typename T> static std::size_t ListenerCount() noexcept { return _subscribersList<T>.m_Listeners.size(); }

private:
    // The registry: record type -> its slot, resolved at compile time, so a raise finds its list
    // without hashing. Constant-initialised, hence usable before and after every other static.
#if defined(__cpp_lib_constexpr_vector)
    template <typename T> static inline constinit EventTypeSlot _subscribersList{};
#else
    template <typename T> static inline EventTypeSlot _subscribersList{};
#endif

    // A raise of TriggerKeptEvent under way: the record it hands out and, once the kept one is to change, its
    // own copy. Chained from the innermost raise outwards.
    template <typename T> struct KeptRaise {
        const T* record;
        KeptRaise* outer;
        std::optional<T> copy;
    };
    template <typename T> static inline KeptRaise<T>* _keptRaises = nullptr;

    static void AddToList(EventTypeSlot& slot, EventListenerBase* listener);
    static void RemoveFromList(EventTypeSlot& slot, const EventListenerBase* listener) noexcept;
};

} // namespace Corvane::EventsManager

#include "core/events/EventListener.h"

namespace Corvane::EventsManager {

template <typename T> void EventManager::TriggerEvent(T newEvent) {
    EventTypeSlot& slot = _subscribersList<T>;
    const std::uint32_t generation = slot.m_Generation;
    for (std::size_t i = 0; i < slot.m_Listeners.size() && slot.m_Generation == generation; ++i) {
        // Only AddListener<T> puts elements in T's list, so each is an EventListener<T>.
        static_cast<EventListener<T>*>(slot.m_Listeners[i])->OnEvent(newEvent);
    }
}

template <typename T> void EventManager::TriggerKeptEvent(const T& kept) {
    KeptRaise<T> raise{&kept, _keptRaises<T>, std::nullopt};
    _keptRaises<T> = &raise;
    struct Unchain {
        KeptRaise<T>& raise;
        ~Unchain() { _keptRaises<T> = raise.outer; } // also when a listener throws
    } unchain{raise};
    EventTypeSlot& slot = _subscribersList<T>;
    const std::uint32_t generation = slot.m_Generation;
    for (std::size_t i = 0; i < slot.m_Listeners.size() && slot.m_Generation == generation; ++i)
        static_cast<EventListener<T>*>(slot.m_Listeners[i])->OnEvent(*raise.record);
}

template <typename T> void EventManager::BeforeKeptChange(const T& kept) {
    for (KeptRaise<T>* raise = _keptRaises<T>; raise; raise = raise->outer) {
        if (raise->record != &kept) continue;
        raise->copy.emplace(kept);
        raise->record = &*raise->copy;
    }
}

} // namespace Corvane::EventsManager
