/*
 * Turns a hand animation value into a trigger on the hand's animator; None sends no trigger and so
 * leaves the current animation as it is.
 */
#include "dressup/TutorialHand.h"

#include "engine/anim/Animator.h"
#include "engine/core/Assert.h"

namespace Mooncap::Tutorial {

// The animator is checked before the switch, so even None expects one to be set.
void TutorialHand::SetAnimation(HandAnimation animation) {
    MOONCAP_ASSERT(m_HandAnimator && "the dress-up scene gives the tutorial hand its animator");
    switch (animation) {
    case HandAnimation::Click: m_HandAnimator->SetTrigger(HAND_CLICK); break;
    case HandAnimation::Up: m_HandAnimator->SetTrigger(HAND_UP); break;
    case HandAnimation::Down: m_HandAnimator->SetTrigger(HAND_DOWN); break;
    case HandAnimation::None: break;
    }
}

} // namespace Mooncap::Tutorial
