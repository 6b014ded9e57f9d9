/*
 * Maps each gesture to its animator trigger; None, like a missing animator, leaves the hand's
 * current animation alone.
 */
#include "dressup/TutorialHand.h"

#include "engine/anim/Animator.h"

namespace Mooncap::Tutorial {

void TutorialHand::SetAnimation(HandAnimation animation) {
    if (!m_HandAnimator) return;
    switch (animation) {
    case HandAnimation::Click: m_HandAnimator->SetTrigger(HAND_CLICK); break;
    case HandAnimation::Up: m_HandAnimator->SetTrigger(HAND_UP); break;
    case HandAnimation::Down: m_HandAnimator->SetTrigger(HAND_DOWN); break;
    case HandAnimation::None: break;
    }
}

} // namespace Mooncap::Tutorial
