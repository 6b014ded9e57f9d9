/*
 * Finds the clip list of an animation state through a single-match search; a failed search is
 * logged and gives an empty record, which CharacterBehavior::PlayAnimation treats as nothing to
 * play.
 */
#include "character/CharacterAnimationData.h"

#include "core/data/SingleMatch.h"
#include "engine/core/Log.h"

namespace Mooncap::Character {

AnimationData CharacterAnimationData::GetAnimationData(AnimationState state) const {
    const auto found = Data::FindSingle(
        &AnimationDatas, [&](const AnimationData& d) { return d.AnimationState == state; },
        "state " + std::string(ToString(state)));
    if (!found) {
        Engine::Log::Info("GetAnimationData " + found.failure.Description());
        return {};
    }
    return *found.record;
}

} // namespace Mooncap::Character
