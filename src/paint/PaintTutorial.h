#pragma once
#include <memory>
#include <string>

#include "core/events/EventListener.h"
#include "core/events/PaintEvents.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "paint/PaintTutorialStep.h"
#include "uikit/Wiggle.h"

namespace Engine {
class GameObject;
namespace UI {
class RectTransform;
}
} // namespace Engine

namespace Mooncap::Paint {

// The paint screen's pointing hand, a picture on the tutorial's canvas: "Idle" rests, "Tap" bobs as if tapping.
class TutorialHand : public Engine::Component {
public:
    static constexpr float TAP_PERIOD = 0.6f; // seconds of one tap
    static constexpr float TAP_DEPTH = 18.0f; // canvas units the hand dips while tapping

    void SetAnimation(const std::string& name) { m_Tapping = name == "Tap", m_Time = 0; }
    bool Tapping() const { return m_Tapping; }
    // Where the fingertip points, in the units of the hand's parent rectangle.
    void PointAt(Engine::Vector2 canvasPoint);
    Engine::Vector2 PointingAt() const { return m_At; }

protected:
    void Update() override;

private:
    void Place(float dip);
    bool m_Tapping = false;
    float m_Time = 0;
    Engine::Vector2 m_At;
};

// The first painting, guided: pick a colour, paint the face, pick a mask. Darkens the palettes that are not yet
// to be used (the covers take their taps), shows the hand where to act, repeats the spoken instruction every
// 6 seconds until the child acts, lets the head react, and at the end stores that the tutorial is done. A touch
// on a cover, or on the face while painting is off, rocks it with a soft "not yet" and starts the hand's tap
// or stroke again where the voice asks.
class PaintTutorial : public Engine::Component,
                      public Corvane::EventsManager::EventListener<SelectMaskEvent>,
                      public Corvane::EventsManager::EventListener<SelectColorEvent>,
                      public Corvane::EventsManager::EventListener<FacePaintState> {
public:
    static constexpr float TUTORIAL_START_DELAY = 1.0f;
    static constexpr float HAND_MOVE_DURATION = 1.0f;
    static constexpr float INSTRUCTION_VO_REPEATE_DELAY = 6.0f;
    static constexpr float FACE_POSITION_OFFSET_X = 1.0f;
    static constexpr float FACE_POSITION_OFFSET_Y = 2.0f;
    static constexpr float DELAY_THINKING_ANIMATION = 2.3f;
    static constexpr const char* HAND_IDLE = "Idle";
    static constexpr const char* HAND_CLICK = "Tap";

    // What the scene builder sets. Points are world positions; the hand lives on a canvas and is placed through the
    // camera.
    struct Setup {
        Engine::GameObject* characterFacePosition = nullptr;
        TutorialHand* hand = nullptr;
        Engine::Vector3 handOnMask{};
        Engine::Vector3 handOnColor{};
        Engine::GameObject* colorBlackOverlay = nullptr;
        Engine::GameObject* stampBlackOverlay = nullptr;
        Engine::GameObject* glitterBlackOverlay = nullptr;
        Engine::GameObject* maskBlackOverlay = nullptr;
        Engine::GameObject* backButton = nullptr;
        Mooncap::Scenes::Wiggle::Settings notYet;     // how a cover rocks when touched
        Mooncap::Scenes::Wiggle::Settings notYetFace; // how the head rocks when touched while painting is off
    };

    explicit PaintTutorial(Setup setup);

    void StartTutorial();
    void ActiveAllPanels(bool active);
    void TutorialEnable(bool enable);
    void PlayHandClick(Engine::Vector3 position);
    void StopHandClickAnimation();
    void PlayHandAnimation(Engine::Vector3 startPosition, Engine::Vector3 endPosition);
    void StopHandAnimation();
    void PlayVOWithHandAnimation(const std::string& audioName, bool delayAtStart);
    void StopVO();
    // A finger went down on `touched` (a cover, the face) that cannot be used now.
    void OnLockedTouch(Engine::GameObject& touched, Mooncap::Scenes::Wiggle::Settings rock, const std::string& what);

    PaintTutorialStep CurrentStep() const { return m_CurrentStep; }
    bool IgnoreStep() const { return m_IgnoreStep; }

    void OnEvent(SelectMaskEvent event) override;
    void OnEvent(SelectColorEvent event) override;
    void OnEvent(FacePaintState event) override;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine TutorialRoutine();
    Engine::Routine InstructionRoutine(std::string audioName, bool delayAtStart);
    Engine::Vector2 ToCanvas(Engine::Vector3 world) const;
    void ShowHand(bool shown);
    // The screen point lies on the face's picture.
    bool OnFace(Engine::Vector2 screenPoint) const;

    Setup m_Setup;
    PaintTutorialStep m_CurrentStep = PaintTutorialStep::None;
    Engine::Anim::TweenHandle m_HandAnimation;
    Engine::Vector3 m_StrokeStart, m_StrokeEnd; // of the hand's current stroke
    Engine::RoutineHandle m_PlayVORoutine;
    Engine::RoutineHandle m_TutorialRoutine;
    bool m_IgnoreStep = false;
};

} // namespace Mooncap::Paint
