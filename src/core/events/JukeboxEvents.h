#pragma once
#include <string>
#include <vector>

#include "core/events/EventManager.h"

// Records of the home screen's jukebox. Raisers call Trigger; listeners implement EventListener<T>.
//
// List fields point at the raiser's own vector, never at a copy: listeners read (and may change)
// the very list the raiser passed. Trigger takes the vector by non-const reference so a temporary
// cannot be passed; the raiser keeps it alive at least for the raise.
namespace Corvane::Jukebox::Events {

// A dance started; Dances holds the names of the dance animations chosen for it.
struct JukeboxStarted {
    std::vector<std::string>* Dances = nullptr;

    static JukeboxStarted m_JukeboxStarted;
    static void Trigger(std::vector<std::string>& dance);
};

// The dance time is over.
struct JukeboxStopped {
    static JukeboxStopped m_JukeboxStopped;
    static void Trigger();
};

inline JukeboxStarted JukeboxStarted::m_JukeboxStarted{};
inline void JukeboxStarted::Trigger(std::vector<std::string>& dance) {
    m_JukeboxStarted.Dances = &dance;
    Corvane::EventsManager::EventManager::TriggerEvent<JukeboxStarted>(m_JukeboxStarted);
}

inline JukeboxStopped JukeboxStopped::m_JukeboxStopped{};
inline void JukeboxStopped::Trigger() {
    Corvane::EventsManager::EventManager::TriggerEvent<JukeboxStopped>(m_JukeboxStopped);
}

} // namespace Corvane::Jukebox::Events
