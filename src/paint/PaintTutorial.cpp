/*
 * Runs the guided first painting as a coroutine that looks at the current step once a frame and
 * acts on it once. Colour, mask and stroke events, or for step 3 the end of a spoken line, set
 * m_CurrentStep and clear m_IgnoreStep; the coroutine sees the cleared flag, sets it again and
 * does the step's work. That work moves the hand, starts or stops the repeating voice, lifts and
 * lowers covers and switches the shared PaintSettings input flag. The hand is driven in one of two
 * ways, by its own tapping or by a tween the tutorial restarts, and the two must not run together
 * because both write its position.
 */
#include "paint/PaintTutorial.h"

#include <cmath>

#include "core/GameDataContainer.h"
#include "core/MultiResolution.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WhileAlive.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/texpaint/PaintSettings.h"
#include "engine/texpaint/PaintSurface.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Mooncap::Paint {

namespace {
using Corvane::EventsManager::EventManager;
using Sound = AudioClipNames::AudioClipName;
using Engine::TexPaint::PaintSettings;
using Utilities::GameDataContainer;

// Accepts null, so a cover or button the scene does not supply is skipped.
void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

// ---- The hand ----

void TutorialHand::PointAt(Engine::Vector2 canvasPoint) {
    m_At = canvasPoint;
    Place(0);
}

// Writes the position from m_At each time instead of adding to the last one, so taps cannot make
// the hand drift.
void TutorialHand::Place(float dip) {
    auto* rect = gameObject().GetComponent<Engine::UI::RectTransform>();
    MOONCAP_ASSERT(rect && "the tutorial hand is a picture on a canvas");
    // The picture's pivot is its fingertip.
    rect->SetPositionInParent({m_At.x, m_At.y - dip});
}

// While idle the position is left alone, which lets the stroke's tween move the hand. While
// tapping, the dip follows half a sine wave: 0.15 s into a 0.6 s tap the phase is 0.25 and the dip
// about 12.7 units, at 0.3 s it is the full 18, and at 0.6 s it is back to 0.
void TutorialHand::Update() {
    if (!m_Tapping) return;
    m_Time += Engine::Time::DeltaTime();
    const float phase = std::fmod(m_Time, TAP_PERIOD) / TAP_PERIOD; // 0..1
    Place(TAP_DEPTH * std::sin(phase * 3.14159265f));
}

// ---- The tutorial ----

PaintTutorial::PaintTutorial(Setup setup) : m_Setup(setup) {}

void PaintTutorial::Start() {
    // Each cover answers a press: it is a button that is never interactable, so presses reach no palette.
    for (Engine::GameObject* cover : {m_Setup.colorBlackOverlay, m_Setup.stampBlackOverlay, m_Setup.glitterBlackOverlay,
                                      m_Setup.maskBlackOverlay}) {
        if (!cover) continue;
        auto* button = cover->GetComponent<Engine::UI::Button>();
        // An existing button is reused, so a cover that already has one does not get a second.
        if (!button) button = cover->AddComponent<Engine::UI::Button>();
        button->SetTargetGraphic(nullptr);
        button->SetInteractable(false);
        button->OnLockedPress().AddListener(
            Engine::WhileAlive(this, [this, cover] { OnLockedTouch(*cover, m_Setup.notYet, cover->Name()); }));
    }
    // With the tutorial already done, the covers and hand are put away and the object goes off
    // without starting the coroutine. Otherwise the back button stays hidden until the closing
    // line of step 5 has ended.
    const bool done = GameDataContainer::IsPaintTutorialCompleted();
    SetShown(m_Setup.backButton, done);
    if (done) {
        ActiveAllPanels(false);
        ShowHand(false);
        TutorialEnable(false);
        return;
    }
    StartTutorial();
}

// Step and flag are set before the coroutine starts, and a running one is stopped first, so that
// two coroutines never act on the same steps.
void PaintTutorial::StartTutorial() {
    m_IgnoreStep = false;
    m_CurrentStep = PaintTutorialStep::Step1;
    if (m_TutorialRoutine) StopRoutine(m_TutorialRoutine);
    m_TutorialRoutine = StartRoutine(TutorialRoutine());
}

void PaintTutorial::ActiveAllPanels(bool active) {
    for (Engine::GameObject* cover :
         {m_Setup.colorBlackOverlay, m_Setup.stampBlackOverlay, m_Setup.glitterBlackOverlay, m_Setup.maskBlackOverlay})
        SetShown(cover, active);
}

// Switches the tutorial off whatever the argument is. The handles are cleared because
// StopAllRoutines has ended the routines they refer to.
void PaintTutorial::TutorialEnable(bool) {
    StopAllRoutines();
    m_PlayVORoutine = {};
    m_TutorialRoutine = {};
    gameObject().SetActive(false);
}

void PaintTutorial::ShowHand(bool shown) {
    if (m_Setup.hand) m_Setup.hand->gameObject().SetActive(shown);
}

// Converts world to screen pixels, divides by the canvas scale and adds the origin of the hand's
// parent rectangle. For example, pixel x 800 at scale 2 is 400 units; in a parent whose left edge
// is at -500 that gives -100. Without a main camera the middle of the screen is used.
Engine::Vector2 PaintTutorial::ToCanvas(Engine::Vector3 world) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Vector2 size = Engine::Platform::Current().ScreenSize();
    const Engine::Vector3 screen =
        camera ? camera->WorldToScreenPoint(world) : Engine::Vector3{size.x / 2, size.y / 2, 0};
    float scale = 1;
    if (m_Setup.hand)
        if (auto* canvas = m_Setup.hand->transform().Root()->gameObject().GetComponent<Engine::UI::Canvas>())
            scale = canvas->ScaleFactor();
    // Written as a negation so that NaN is caught as well as zero and negative scales, before the
    // divisions below.
    if (!(scale > 0)) scale = 1;
    // In the hand's parent's rectangle (the canvas's, from its bottom left corner).
    Engine::Rect parent{0, 0, size.x / scale, size.y / scale};
    if (m_Setup.hand)
        if (auto* rect = m_Setup.hand->gameObject().GetComponent<Engine::UI::RectTransform>();
            rect && rect->ParentRect())
            parent = rect->ParentRect()->LocalRect();
    return {parent.x + screen.x / scale, parent.y + screen.y / scale};
}

// Needs the hand, unlike ShowHand, which accepts a missing one. The point is set before tapping
// starts, as each tap is measured from it.
void PaintTutorial::PlayHandClick(Engine::Vector3 position) {
    MOONCAP_ASSERT(m_Setup.hand && "the paint scene gives the tutorial its hand");
    ShowHand(true);
    m_Setup.hand->PointAt(ToCanvas(position));
    m_Setup.hand->SetAnimation(HAND_CLICK);
}

void PaintTutorial::StopHandClickAnimation() {
    MOONCAP_ASSERT(m_Setup.hand && "the paint scene gives the tutorial its hand");
    m_Setup.hand->SetAnimation(HAND_IDLE);
    ShowHand(false);
}

// Loops by calling itself with the same two points whenever the tween completes, one stroke a
// second. The canvas points are worked out again on each lap, so a changed camera or canvas scale
// is picked up. The points are also stored so that OnLockedTouch can restart the stroke.
void PaintTutorial::PlayHandAnimation(Engine::Vector3 startPosition, Engine::Vector3 endPosition) {
    MOONCAP_ASSERT(m_Setup.hand && "the paint scene gives the tutorial its hand");
    // The earlier tween has to go first, or two tweens would pull the hand at once.
    m_HandAnimation.Kill(false);
    m_StrokeStart = startPosition;
    m_StrokeEnd = endPosition;
    ShowHand(true);
    // Tapping must be off here, since TutorialHand::Update would otherwise put the hand back at
    // its start point every frame.
    m_Setup.hand->SetAnimation(HAND_IDLE);
    m_Setup.hand->PointAt(ToCanvas(startPosition));
    const Engine::Vector2 end = ToCanvas(endPosition);
    m_HandAnimation = Engine::Anim::Tween::MoveLocal(m_Setup.hand->transform(), {end.x, end.y, 0}, HAND_MOVE_DURATION);
    m_HandAnimation.OnComplete(Engine::WhileAlive(
        this, [this, startPosition, endPosition] { PlayHandAnimation(startPosition, endPosition); }));
}

void PaintTutorial::OnLockedTouch(Engine::GameObject& touched, Scenes::Wiggle::Settings rock, const std::string& what) {
    Scenes::Wiggle::AnswerNotYet(touched, rock, what);
    // The hand, when it is showing the way, starts its tap or its stroke again.
    if (!gameObject().ActiveInHierarchy() || !m_Setup.hand || !m_Setup.hand->gameObject().ActiveSelf()) return;
    // The tween is checked first because the hand is idle during a stroke. Setting the tap
    // animation again resets its time, so the tap begins from the top.
    if (m_HandAnimation.IsActive())
        PlayHandAnimation(m_StrokeStart, m_StrokeEnd);
    else if (m_Setup.hand->Tapping())
        m_Setup.hand->SetAnimation(HAND_CLICK);
}

void PaintTutorial::Update() {
    // A finger put on the face while painting is off (before the colour is chosen, during step 2's lines, from
    // step 4 on) paints nothing; it is answered like a covered palette.
    if (PaintSettings::PaintingInputEnabled() || !m_Setup.characterFacePosition || Engine::Input::TouchCount() == 0)
        return;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    // Only the moment the first finger lands counts, so holding or dragging does not repeat the
    // answer. Touches over UI are left out because a cover answers its own press through its
    // button.
    if (touch.phase != Engine::TouchPhase::Began || Engine::UI::EventSystem::IsPointerOverUI(touch.position)) return;
    if (OnFace(touch.position)) OnLockedTouch(*m_Setup.characterFacePosition, m_Setup.notYetFace, "face");
}

// The caller must have checked characterFacePosition. The test covers the picture's whole
// rectangle, transparent parts included; the upper bounds are exclusive, so a picture 512 wide
// accepts x from 0 to just below 512.
bool PaintTutorial::OnFace(Engine::Vector2 screenPoint) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    auto* face = m_Setup.characterFacePosition->GetComponentInChildren<Engine::TexPaint::PaintSurface>();
    if (!camera || !face || !face->HasSource()) return false;
    const Engine::Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 10.0f});
    const Engine::Vector2 pixel = face->WorldToPixel(world);
    const Engine::Image& picture = face->SourceImage();
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < static_cast<float>(picture.Width()) &&
           pixel.y < static_cast<float>(picture.Height());
}

// Killing the tween also ends the loop, which lives on its completion callback.
void PaintTutorial::StopHandAnimation() {
    m_HandAnimation.Kill(false);
    ShowHand(false);
}

// Exactly one of the two waits is non-zero, so lines start 6 seconds apart either way: at 0, 6, 12
// without the delay, at 6, 12, 18 with it. The name is taken by value because the coroutine
// outlives the caller's string.
Engine::Routine PaintTutorial::InstructionRoutine(std::string audioName, bool delayAtStart) {
    const float first = delayAtStart ? INSTRUCTION_VO_REPEATE_DELAY : 0.0f;
    const float second = delayAtStart ? 0.0f : INSTRUCTION_VO_REPEATE_DELAY;
    for (;;) {
        if (first > 0) co_await Engine::WaitForSeconds{first};
        Corvane::Sound::Say(audioName);
        if (second > 0) co_await Engine::WaitForSeconds{second};
    }
}

// Starts only the voice; callers move the hand themselves. The old repetition is stopped first so
// that two instructions do not alternate.
void PaintTutorial::PlayVOWithHandAnimation(const std::string& audioName, bool delayAtStart) {
    StopVO();
    m_PlayVORoutine = StartRoutine(InstructionRoutine(audioName, delayAtStart));
}

// Ends the repetition only; it makes no call to Sound about a line already being spoken.
void PaintTutorial::StopVO() {
    if (m_PlayVORoutine) StopRoutine(m_PlayVORoutine);
    m_PlayVORoutine = {};
}

Engine::Routine PaintTutorial::TutorialRoutine() {
    ActiveAllPanels(true);
    ShowHand(false);
    PaintSettings::SetPaintingInputEnabled(false);
    co_await Engine::WaitForSeconds{TUTORIAL_START_DELAY};
    for (;;) {
        // Each step sets the flag before its first wait. Set after the wait, it would wipe out an
        // event that had arrived meanwhile, and the tutorial would stay on the old step.
        if (!m_IgnoreStep) {
            switch (m_CurrentStep) {
            case PaintTutorialStep::Step1:
                m_IgnoreStep = true;
                PlayHandClick(m_Setup.handOnColor);
                SetShown(m_Setup.colorBlackOverlay, false);
                PlayVOWithHandAnimation(Sound::LetsSelectColorNow, false);
                break;
            case PaintTutorialStep::Step2:
                m_IgnoreStep = true;
                StopHandClickAnimation();
                StopVO();
                // The two lines are chained, and painting opens only after the second has ended.
                // This callback, not an event, moves on to step 3.
                Corvane::Sound::Say(Sound::VeryGood, this, [this] {
                    Corvane::Sound::Say(Sound::NowYouCanColorPipkinFace, this, [this] {
                        if (!gameObject().ActiveInHierarchy()) return;
                        PaintSettings::SetPaintingInputEnabled(true);
                        // The line has just been heard, so its first repeat waits 6 seconds.
                        PlayVOWithHandAnimation(Sound::NowYouCanColorPipkinFace, true);
                        m_CurrentStep = PaintTutorialStep::Step3;
                        m_IgnoreStep = false;
                    });
                });
                break;
            case PaintTutorialStep::Step3: {
                const float k = Corvane::Utilities::MultiResolution::ScaleFactor;
                const Engine::Vector3 face = m_Setup.characterFacePosition
                                                 ? m_Setup.characterFacePosition->transform().Position()
                                                 : Engine::Vector3{};
                // A downward stroke beside the face's centre: with k = 1 and the face at (0, 0),
                // from (1, 2) to (1, -2).
                PlayHandAnimation({face.x + FACE_POSITION_OFFSET_X * k, face.y + FACE_POSITION_OFFSET_Y * k, face.z},
                                  {face.x + FACE_POSITION_OFFSET_X * k, face.y - FACE_POSITION_OFFSET_Y * k, face.z});
                m_IgnoreStep = true;
                break;
            }
            case PaintTutorialStep::Step4:
                m_IgnoreStep = true;
                StopHandAnimation();
                PaintSettings::SetPaintingInputEnabled(false);
                CharacterFaceAnimation::Trigger(Character::CharacterAnimation::Thinkging, Sound::ILoveFacePaint);
                // The mask cover stays up during this wait and is lifted only once the hand points
                // at the masks.
                co_await Engine::WaitForSeconds{DELAY_THINKING_ANIMATION};
                PlayVOWithHandAnimation(Sound::SelectDesignofYourChoice, false);
                PlayHandClick(m_Setup.handOnMask);
                SetShown(m_Setup.maskBlackOverlay, false);
                SetShown(m_Setup.colorBlackOverlay, true);
                break;
            case PaintTutorialStep::Step5: {
                m_IgnoreStep = true;
                // Both ways of driving the hand are stopped, since a mask event is accepted from
                // any step up to 4.
                StopHandAnimation();
                StopHandClickAnimation();
                StopVO();
                CharacterFaceAnimation::Trigger(Character::CharacterAnimation::Thinkging, Sound::ILoveThisMask);
                co_await Engine::WaitForSeconds{DELAY_THINKING_ANIMATION};
                // Runs when the line has been heard to its end, after the tutorial's object has gone off; the
                // tutorial counts as done even when the scene has gone by then, its objects are touched only if not.
                auto uncover = Engine::WhileAlive(this, [setup = m_Setup] {
                    for (Engine::GameObject* cover : {setup.colorBlackOverlay, setup.stampBlackOverlay,
                                                      setup.glitterBlackOverlay, setup.maskBlackOverlay})
                        SetShown(cover, false);
                    PaintSettings::SetPaintingInputEnabled(true);
                    SetShown(setup.backButton, true);
                });
                Corvane::Sound::Say(Sound::PipkinsFacePaintedAndReadyForParty,
                                    Corvane::Sound::Then::Unowned([uncover]() mutable {
                                        GameDataContainer::SetIsPaintTutorialCompleted(true);
                                        uncover();
                                    }));
                Engine::Log::Info("Completed paint tutorial");
                // The object goes off while the closing line is still to be heard. Until uncover
                // runs the covers stay up and still rock when touched, but OnLockedTouch then
                // leaves the hand alone.
                TutorialEnable(false);
                co_return;
            }
            default: m_IgnoreStep = true; break;
            }
        }
        co_await Engine::EndOfFrame{};
    }
}

// The comparison relies on the enum's order. Colours picked after step 1 change nothing, so the
// tutorial never goes back.
void PaintTutorial::OnEvent(SelectColorEvent) {
    if (m_CurrentStep <= PaintTutorialStep::Step1) {
        m_CurrentStep = PaintTutorialStep::Step2;
        m_IgnoreStep = false;
    }
}

// The start of a stroke in step 3 quiets the hand and voice while the child paints; its end moves
// on to step 4, where painting is switched off.
void PaintTutorial::OnEvent(FacePaintState event) {
    if (event.PaintState == PaintState::End && m_CurrentStep <= PaintTutorialStep::Step3) {
        m_CurrentStep = PaintTutorialStep::Step4;
        m_IgnoreStep = false;
    } else if (event.PaintState == PaintState::Start && m_CurrentStep == PaintTutorialStep::Step3) {
        StopHandAnimation();
        StopVO();
    }
}

// Accepts any step up to 4 and ignores later mask choices, so the closing step is not run twice.
void PaintTutorial::OnEvent(SelectMaskEvent) {
    if (m_CurrentStep <= PaintTutorialStep::Step4) {
        m_CurrentStep = PaintTutorialStep::Step5;
        m_IgnoreStep = false;
    }
}

// Must stay paired with OnDisable: an event type added here needs its removal there, or the
// tutorial would remain registered while disabled.
void PaintTutorial::OnEnable() {
    EventManager::AddListener<SelectMaskEvent>(this);
    EventManager::AddListener<SelectColorEvent>(this);
    EventManager::AddListener<FacePaintState>(this);
}

void PaintTutorial::OnDisable() {
    EventManager::RemoveListener<SelectMaskEvent>(this);
    EventManager::RemoveListener<SelectColorEvent>(this);
    EventManager::RemoveListener<FacePaintState>(this);
}

} // namespace Mooncap::Paint
