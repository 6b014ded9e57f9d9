#pragma once
#include <vector>

#include "character/AnimationClipName.h"
#include "character/AnimationState.h"
#include "character/AnimationType.h"

namespace Mooncap::Character {

// The clips of one situation and how they are played.
struct AnimationData {
    Character::AnimationState AnimationState = AnimationState::None;
    Character::AnimationType AnimationType = AnimationType::PlaySequentially;
    std::vector<AnimationClipName> AnimationNames;
};

// The dress-up rig's clip lists, one per situation.
class CharacterAnimationData {
public:
    std::vector<AnimationData> AnimationDatas;

    // The one record with that state, or an empty record (state None, PlaySequentially, no clips) after
    // the log line "GetAnimationData <failure>".
    AnimationData GetAnimationData(AnimationState state) const;
};

} // namespace Mooncap::Character
