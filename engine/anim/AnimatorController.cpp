/*
 * Finds states, clips and triggers by exact name with a linear search; the first match wins, and
 * its index is what states and transitions store.
 */
#include "engine/anim/AnimatorController.h"

namespace Engine::Anim {

int AnimatorController::FindState(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindClip(const std::string& clipName) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == clipName) return static_cast<int>(i);
    return -1;
}

// Exit-time transitions hold an empty trigger, so an empty name matches them.
bool AnimatorController::UsesTrigger(const std::string& trigger) const {
    for (const AnimatorTransition& t : transitions)
        if (t.trigger == trigger) return true;
    return false;
}

} // namespace Engine::Anim
