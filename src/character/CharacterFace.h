#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "character/CharacterAnimation.h"
#include "core/events/EventListener.h"
#include "core/events/PaintEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine {
class Sprite;
namespace Skeleton {
class Attachment;
class SkeletonAnimation;
} // namespace Skeleton
namespace TexPaint {
class PaintSurface;
}
} // namespace Engine

namespace Mooncap::Character {

// The paint screen's big head: the head rig of a character with a paint surface over its face picture and a
// mask layer above it, and the five expressions it plays. The rig draws the painted face in its face slot, so
// eyes, mouth and hair stay over the paint; the surface itself only takes the touches (it rides on the head
// bone). It idles and blinks on its own (FaceAnimationEventListener), giggles at a stroke, gets excited at a
// mask, says a line now and then, and hums after INACTIVE_TIME seconds without painting.
class CharacterFace : public Engine::Component,
                      public Corvane::EventsManager::EventListener<CharacterFaceAnimation>,
                      public Corvane::EventsManager::EventListener<FacePaintState>,
                      public Corvane::EventsManager::EventListener<SelectMaskEvent> {
public:
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* EYE_BLINK = "EyeBlink";
    static constexpr const char* THINKING = "Thinking";
    static constexpr const char* SILENT_LAUGH = "SilentLaugh";
    static constexpr const char* EXCITED = "Excited";
    static constexpr float INACTIVE_TIME = 7;        // seconds without painting before the thinking expression
    static constexpr int MAX_PROBABILITY = 3;        // voice lines allowed per counting period
    static constexpr int MAX_PROBABILITY_NUMER = 10; // reactions after which the voice-line count is reset

    // Puts the paint surface over the picture of the rig's face slot and empties the mask slot. The rig is the
    // SkeletonAnimation on this object. False (one log line) when the rig or either slot's picture is missing;
    // the head then shows as it is and has no paint surface.
    bool Setup(const std::string& faceSlot, const std::string& faceMaskSlot);

    void SetAnimation(CharacterAnimation characterAnimation, const std::string& audioClipName);
    void PlayInactiveAnimation();
    void StopInActiveAnimation();
    void PlayAnimationForColorPaint();
    void PlayAnimationForMask();
    // The face's paint surface; nullptr when Setup failed.
    Engine::TexPaint::PaintSurface* GetFace() const { return m_FacePaintManager; }
    // Lays the sprite on the mask layer; nullptr removes the mask.
    void SetFaceMask(const std::shared_ptr<Engine::Sprite>& sprite);
    const std::shared_ptr<Engine::Sprite>& FaceMask() const { return m_FaceMaskSprite; }

    CharacterAnimation CurrentAnimation() const { return m_CurrentAnimation; }
    bool InactivityRoutineRunning() const { return static_cast<bool>(m_InActiveRoutine); }
    Engine::Skeleton::SkeletonAnimation* Animator() const { return m_CharacterAnimator; }

    void OnEvent(CharacterFaceAnimation event) override;
    void OnEvent(FacePaintState event) override;
    void OnEvent(SelectMaskEvent event) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Plays the expression's clip on the rig (the animator's trigger).
    void SetTrigger(const char* trigger);
    Engine::Routine InActiveRoutine();
    void PlayVoice(const std::string& clip);

    Engine::Skeleton::SkeletonAnimation* m_CharacterAnimator = nullptr;
    Engine::TexPaint::PaintSurface* m_FacePaintManager = nullptr;
    int m_FaceMaskSlot = -1;
    std::shared_ptr<Engine::Skeleton::Attachment>
        m_FaceMaskAttachment; // the mask slot's own attachment, cloned per mask
    std::shared_ptr<Engine::Sprite> m_FaceMaskSprite;
    CharacterAnimation m_CurrentAnimation = CharacterAnimation::None;
    Engine::RoutineHandle m_InActiveRoutine;
    int m_MaskVOCounter = 0;
    int m_MaskAnimCounter = 0;
    int m_ColorVOCounter = 0;
    int m_ColorAnimCounter = 0;
    std::array<std::string, 2> m_SlightExcitedVOList{"HeHeThatTickles", "HeHeILookFunny"};
};

// On the head's rig: the clips' end-of-clip events arrive here. A resting head plays idle twice, blinks and
// goes back to idle; every other expression returns to idle when its clip ends.
class FaceAnimationEventListener : public Engine::Component {
public:
    static constexpr int IDLE_REPEATE_COUNT = 2;

    void OnIdleAnimationCompleted();
    void OnEyeBlinkAnimationCompleted();
    void OnSilentLaughAnimationCompleted();
    void OnExcitedAnimationCompleted();
    void OnThinkingAnimationCompleted();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_IdleAnimationCounter = 0;
    uint64_t m_Subscription = 0;
};

} // namespace Mooncap::Character
