/*
 * Does the list work behind the typed AddListener and RemoveListener templates, editing the slot's
 * live vector even while a raise is walking it.
 */
#include "core/events/EventManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Corvane::EventsManager {

bool EventManager::SubscriptionExists(EventTypeKey type, const EventListenerBase* receiver) noexcept {
    if (type == nullptr) return false;
    const auto& list = type->m_Listeners;
    return std::find(list.begin(), list.end(), receiver) != list.end();
}

void EventManager::AddToList(EventTypeSlot& slot, EventListenerBase* listener) {
    if (listener == nullptr) {
        Engine::Log::Warning("EventManager AddListener ignored a null listener");
        return;
    }
    if (SubscriptionExists(&slot, listener)) return;
    slot.m_Listeners.push_back(listener);
}

void EventManager::RemoveFromList(EventTypeSlot& slot, const EventListenerBase* listener) noexcept {
    auto& list = slot.m_Listeners;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] != listener) continue;
        // Say A, alone in the list, leaves during its own call and adds B and C: the raise goes on
        // at index 1, and only the changed generation keeps it from calling C.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        // The emptied list keeps its capacity for the type's next listener.
        if (list.empty()) ++slot.m_Generation;
        return;
    }
}

} // namespace Corvane::EventsManager
