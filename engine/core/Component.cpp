/*
 * Forwards a component's requests to the current World and RoutineScheduler, after filtering out
 * those that would change nothing or may not run.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::transform() const { return m_GameObject->transform(); }

void Component::SetEnabled(bool enabled) {
    // Setting the value it already has stops here, so a repeated call causes no second refresh.
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    World::Current().RefreshComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_Destroyed || !m_GameObject->ActiveInHierarchy()) {
        Log::Warning("A routine cannot start on inactive object '" + m_GameObject->Name() + "'");
        return {};
    }
    return RoutineScheduler::Current().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle) RoutineScheduler::Current().Stop(handle.id);
    // Emptying the caller's handle makes a second stop through it do nothing.
    handle = {};
}

void Component::StopAllRoutines() { RoutineScheduler::Current().StopAllOf(this); }

} // namespace Engine
