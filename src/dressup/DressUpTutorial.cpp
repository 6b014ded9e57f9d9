/*
 * Runs the pumpkin lesson as a small state machine: one routine plays the current step, and
 * costume events choose which step follows. TutorialRoutine calls RunStep while m_IgnoreStep is
 * false; a step that has to wait for the child or for a voice-over sets that flag, and an event
 * handler or a voice callback clears it. Each of the four parts goes through a spoken request, a
 * hand showing the drag, an arrow during the drag and a reaction once it is worn, while a second
 * routine repeats the request. Start launches the lesson only when its checks pass, and SayGoodbye
 * ends it.
 */
#include "dressup/DressUpTutorial.h"

#include "core/GameDataContainer.h"
#include "core/MultiResolution.h"
#include "core/events/EventRegister.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "dressup/DressupElement.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Mooncap::Dressup {

using namespace Corvane::Dressup::Events;
using AudioClipNames::AudioClipName;
using Character::AnimationClipName;
using Character::AnimationState;
using Character::CostumePartType;
using Character::CostumeType;
using Corvane::EventsManager::EventRegister;
using Step = DressUpTutorialStep;

void DressUpTutorial::OnEnable() {
    EventRegister::EventStartListening<CostumeStateEvent>(this);
    EventRegister::EventStartListening<LockedCostumeTouchEvent>(this);
    EventRegister::EventStartListening<DetectBodyPart>(this);
}
// Mirrors OnEnable type by type: an event added there has to be removed here too, or the register
// keeps a listener that is switched off.
void DressUpTutorial::OnDisable() {
    EventRegister::EventStopListening<CostumeStateEvent>(this);
    EventRegister::EventStopListening<LockedCostumeTouchEvent>(this);
    EventRegister::EventStopListening<DetectBodyPart>(this);
}

void DressUpTutorial::Start() {
    m_TutorialStartVOList = {AudioClipName::HelpPipkinToSelectBestCostume, AudioClipName::LetsDressUpPipkinInPumpkin};
    m_TutorialEndVOList = {AudioClipName::PipkinIsReadyToVisitParty, AudioClipName::OtherCostumesAsWell};
    // Arrow and hand are hidden before the early returns below, so neither is left on screen when
    // the lesson does not run.
    ActiveArrow(false, {});
    if (m_Setup.hand) m_Setup.hand->SetActive(false);
    if (Utilities::GameDataContainer::IsDressUpTutorialCompleted()) {
        TutorialEnable(false);
        return;
    }
    // The tutorial teaches with the pumpkin's four parts; a character without them (not the lead character of
    // the selection's tutorial) gets the wardrobe at once, completed for this visit: the scene and the rig
    // take the record as the end of the tutorial (back key, taps, reactions), while the stored flag stays
    // false so that the pumpkin lesson still comes with a character that has the costume.
    if (!m_Setup.pumpkinShirt || !m_Setup.pumpkinPant || !m_Setup.pumpkinHat || !m_Setup.pumpkinShoes) {
        Engine::Log::Warning(
            "Dress up tutorial: the character has not all four pumpkin items; the wardrobe opens without it");
        TutorialEnable(false);
        CompleteDressUpTutorial::Trigger();
        EnableInteraction::Trigger(true);
        return;
    }
    Engine::Log::Info("Dress up tutorial started");
    StartRoutine(TutorialRoutine());
}

Engine::Vector3 DressUpTutorial::HangerOf(const Elements::DressupElement* item) {
    return item ? item->GetInitialPosition() : Engine::Vector3{};
}
// Start checks the four items but not their places, so a null place can reach this point; the hand
// then moves to the default vector.
Engine::Vector3 DressUpTutorial::PlaceOf(const Engine::Transform* place) {
    return place ? place->Position() : Engine::Vector3{};
}

// Leaves m_IgnoreStep alone. The voice callbacks clear it just before calling, and Step7 runs with
// it already clear, so the loop plays `next` on its following pass.
void DressUpTutorial::AskForPart(Step next, const std::string& clip, CostumePartType part, bool lockInteraction) {
    m_CurrentStep = next;
    PlayVOAlongWithHandAnimation(clip);
    // EnableInteraction sets m_IsDraggable on each listening item, so the general lock has to go
    // out before the event that frees the one part.
    if (lockInteraction) EnableInteraction::Trigger(false);
    DragableElementsEvent::Trigger(CostumeType::Pumpkin, part, true);
}

DressUpTutorial::StepPass DressUpTutorial::CelebrateThenAsk(AnimationClipName reaction, const std::string& praise,
                                                            Step next, const std::string& clip, CostumePartType part) {
    // The current step does not change until the praise has been spoken. Without the flag the loop
    // would come back after the wait, find the same step and start the reaction and the praise
    // again.
    m_IgnoreStep = true;
    PlayCharacterAnimation::Trigger(AnimationState::Tutorial, reaction);
    return {.wait = DELAY_TWO_SEC,
            .then =
                [this, praise, next, clip, part] {
                    // Both lambdas run long after this method has returned, so they hold their own
                    // copies of the strings that came in by reference.
                    Corvane::Sound::Say(praise, this, [this, next, clip, part] {
                        m_IgnoreStep = false;
                        AskForPart(next, clip, part);
                    });
                },
            .again = true};
}

void DressUpTutorial::ShowHand(const Elements::DressupElement* item, const Engine::Transform* place) {
    PlayHandAnaimation(HangerOf(item), PlaceOf(place));
    // Parks the loop until a drag starts. Otherwise the same step would run every frame and put
    // the hand back on the hanger each time.
    m_IgnoreStep = true;
}

void DressUpTutorial::SayGoodbye() {
    // The two calls are nested so that the last line starts only after the list is finished. The
    // completed flag is stored in the inner callback, so a goodbye that is cut short does not set
    // it.
    Corvane::Sound::Say(m_TutorialEndVOList, this, [this] {
        Corvane::Sound::Say(AudioClipName::HappyHalloween, this, [this] {
            Utilities::GameDataContainer::SetIsDressUpTutorialCompleted(true);
            TutorialEnable(false);
            CompleteDressUpTutorial::Trigger();
            EnableInteraction::Trigger(true);
        });
    });
    Engine::Log::Info("Dress up tutorial completed");
}

DressUpTutorial::StepPass DressUpTutorial::RunStep() {
    switch (m_CurrentStep) {
    case Step::Step1:
        StartDressUpTutorial::Trigger();
        m_CurrentStep = Step::Step2;
        return {.wait = DELAY_OF_HI_ANIMATION, .then = nullptr, .again = true};
    case Step::Step2:
        // Set before Say: if the callback ran inside the call, setting the flag afterwards would
        // undo its reset and Step3 would never be played.
        m_IgnoreStep = true;
        Corvane::Sound::Say(m_TutorialStartVOList, this, [this] {
            m_IgnoreStep = false;
            AskForPart(Step::Step3, AudioClipName::TakePumpkinTopAndDropOnPipkin, CostumePartType::Shirt, true);
        });
        return {};
    case Step::Step3: ShowHand(m_Setup.pumpkinShirt, m_Setup.shirtOnPipkin); return {};
    case Step::Step4:
        // Hand and arrow are not shown together: the hand goes before the arrow appears, and
        // PlayHandAnaimation hides the arrow in turn. The position was noted by the StartDragging
        // event that led here.
        StopHandAnimation();
        ActiveArrow(true, m_ArrowPosition);
        m_IgnoreStep = true;
        return {};
    case Step::Step5:
        return CelebrateThenAsk(AnimationClipName::Wow, AudioClipName::VeryGood, Step::Step6,
                                AudioClipName::TakePumpkinSkirtAndDropOnPipkin, CostumePartType::Pant);
    case Step::Step6: ShowHand(m_Setup.pumpkinPant, m_Setup.pantOnPipkin); return {};
    case Step::Step7:
        // No flag is needed here, as the routine itself is held by the one-second wait. Afterwards
        // `then` moves on to Step8, and `again` plays it in the same frame.
        PlayCharacterAnimation::Trigger(AnimationState::Tutorial, AnimationClipName::Thank_You);
        return {
            .wait = DELAY_ONE_SEC,
            .then =
                [this] { AskForPart(Step::Step8, AudioClipName::TakePumpkinHatAndDropOnPipkin, CostumePartType::Hat); },
            .again = true};
    case Step::Step8: ShowHand(m_Setup.pumpkinHat, m_Setup.hatOnPipkin); return {};
    case Step::Step9:
        return CelebrateThenAsk(AnimationClipName::Boo, AudioClipName::PipkinLooksBeutyful, Step::Step10,
                                AudioClipName::TakePumpkinShoesAndDropOnPipkin, CostumePartType::Shoes);
    case Step::Step10: ShowHand(m_Setup.pumpkinShoes, m_Setup.shoesOnPipkin); return {};
    case Step::Step11:
        // Nothing clears the flag after this point, because costume events are ignored in Step11;
        // the closing lines are therefore started once.
        m_IgnoreStep = true;
        ActiveArrow(false, {});
        StopHandAnimation();
        PlayCharacterAnimation::Trigger(AnimationState::Tutorial, AnimationClipName::Proud);
        return {.wait = DELAY_TWO_SEC, .then = [this] { SayGoodbye(); }, .again = true};
    default: return {};
    }
}

Engine::Routine DressUpTutorial::TutorialRoutine() {
    EnableInteraction::Trigger(false);
    co_await Engine::WaitForSeconds{TUTORIAL_START_DELAY};
    while (true) {
        // A parked loop still has to give the frame back, otherwise it would spin here and the
        // event that clears the flag could never arrive.
        if (m_IgnoreStep) {
            co_await Engine::EndOfFrame{};
            continue;
        }
        const StepPass pass = RunStep();
        if (pass.wait > 0) co_await Engine::WaitForSeconds{pass.wait};
        if (pass.then) pass.then();
        // A pass with `again` set skips this pause, so it must have a wait above zero, as Step1,
        // 5, 7, 9 and 11 do. A new step with `again` and no wait could loop without yielding.
        if (!pass.again) co_await Engine::EndOfFrame{};
    }
}

void DressUpTutorial::OnEvent(CostumeStateEvent record) {
    // Once the shoes are on, a late drag or drop must not bring back the hand or the arrow during
    // the goodbye.
    if (m_CurrentStep == Step::Step11) return;
    // "listenining": the log line is kept letter for letter, as tests and log readers look for it.
    Engine::Log::Info("Event listenining " + std::string(ToString(record.CostumeState)) + " " +
                      std::string(ToString(record.CostumePartType)));
    const CostumePartType part = record.CostumePartType;
    switch (record.CostumeState) {
    case CostumeState::StartDragging: {
        const Engine::Transform* place = part == CostumePartType::Shirt   ? m_Setup.shirtOnPipkin
                                         : part == CostumePartType::Pant  ? m_Setup.pantOnPipkin
                                         : part == CostumePartType::Hat   ? m_Setup.hatOnPipkin
                                         : part == CostumePartType::Shoes ? m_Setup.shoesOnPipkin
                                                                          : nullptr;
        // A part without a place keeps the arrow position of the drag before it.
        if (place) m_ArrowPosition = place->Position();
        m_CurrentStep = Step::Step4;
        m_IgnoreStep = false;
        break;
    }
    case CostumeState::DropCostume:
        // A dropped part returns to the step that shows its hand, not to the one that asks for it:
        // shirt 3, pant 6, hat 8, shoes 10. The repeating instruction was not stopped by the drag
        // and simply goes on.
        if (part == CostumePartType::Shirt) m_CurrentStep = Step::Step3;
        if (part == CostumePartType::Pant) m_CurrentStep = Step::Step6;
        if (part == CostumePartType::Hat) m_CurrentStep = Step::Step8;
        if (part == CostumePartType::Shoes) m_CurrentStep = Step::Step10;
        m_IgnoreStep = false;
        break;
    case CostumeState::WearCostume:
        // Step1 lasts until the first RunStep, 0.5 s into the routine, so only clothes put on
        // before then are passed over.
        if (m_CurrentStep == Step::Step1) return; // items worn at the scene's start
        // Voice repeat, arrow and hand all belong to the part just worn and are cleared before the
        // loop takes up the reaction step.
        StopVOAlongWithHandAnimation();
        ActiveArrow(false, {});
        StopHandAnimation();
        if (part == CostumePartType::Shirt) m_CurrentStep = Step::Step5;
        if (part == CostumePartType::Pant) m_CurrentStep = Step::Step7;
        if (part == CostumePartType::Hat) m_CurrentStep = Step::Step9;
        if (part == CostumePartType::Shoes) m_CurrentStep = Step::Step11;
        m_IgnoreStep = false;
        break;
    default: break;
    }
}

void DressUpTutorial::OnEvent(LockedCostumeTouchEvent record) {
    if (m_CurrentStep == Step::Step11 || !record.Item) return;
    Scenes::Wiggle::AnswerNotYet(*record.Item, m_Setup.notYet,
                                 std::string(ToString(record.CostumeType)) + " " +
                                     std::string(ToString(record.CostumePartType)));
    ShowTheWayAgain();
}

void DressUpTutorial::OnEvent(DetectBodyPart record) {
    // A tap on the character, whose own taps are off until the tutorial is done. It stands in its parent,
    // beside the places the parts go to.
    Engine::Transform* character = m_Setup.shirtOnPipkin ? m_Setup.shirtOnPipkin->Parent() : nullptr;
    if (m_CurrentStep == Step::Step11 || !character) return;
    Scenes::Wiggle::AnswerNotYet(character->gameObject(), m_Setup.notYetCharacter,
                                 "the character's " + std::string(ToString(record.CharacterBodyPart)));
    ShowTheWayAgain();
}

// The hand, when it is showing the way, starts again from the item the voice asks for.
void DressUpTutorial::ShowTheWayAgain() {
    // The tween is killed when a drag starts or a part is worn, so a touch at those moments leaves
    // the hand hidden.
    if (m_HandAnimation.IsActive()) PlayHandAnaimation(m_HandStart, m_HandEnd);
}

void DressUpTutorial::TutorialEnable(bool enable) {
    StopHandAnimation();
    ActiveArrow(false, {});
    gameObject().SetActive(enable);
}

void DressUpTutorial::ActiveArrow(bool active, Engine::Vector3 position) {
    MOONCAP_ASSERT(m_Setup.arrow && "the dress-up scene gives the tutorial its arrow");
    if (active) {
        // With a ScaleFactor of 1.2 the offset is 2.5 * 1.2 = 3, so a place at x = 4 puts the
        // arrow at x = 1, pointing right towards it.
        const float offset = CHARACTER_POSITION_OFFSET * Corvane::Utilities::MultiResolution::ScaleFactor;
        m_Setup.arrow->transform().SetPosition({position.x - offset, position.y, position.z});
    }
    m_Setup.arrow->SetActive(active);
}

void DressUpTutorial::PlayHandAnaimation(Engine::Vector3 start, Engine::Vector3 end) {
    ActiveArrow(false, {});
    MOONCAP_ASSERT(m_Setup.hand && "the dress-up scene gives the tutorial its hand");
    // The earlier move has to end first, or two tweens would pull the same hand and each would
    // start its own next round.
    m_HandAnimation.Kill();
    m_HandStart = start;
    m_HandEnd = end;
    m_Setup.hand->transform().SetPosition(start);
    m_Setup.hand->SetActive(true);
    m_HandAnimation = Engine::Anim::Tween::MoveWorld(m_Setup.hand->transform(), end, HAND_MOVE_DURATION);
    // Each finished move starts the next one from the hanger, so the hand repeats every 2 s until
    // StopHandAnimation kills the tween.
    m_HandAnimation.OnComplete([this, start, end] {
        m_Setup.hand->SetActive(false);
        PlayHandAnaimation(start, end);
    });
}

void DressUpTutorial::StopHandAnimation() {
    m_HandAnimation.Kill();
    // The hand may be null here, since Start comes this way through TutorialEnable before anything
    // has needed it.
    if (m_Setup.hand) m_Setup.hand->SetActive(false);
}

void DressUpTutorial::PlayVOAlongWithHandAnimation(std::string clipName) {
    // Only one instruction may repeat at a time. Overwriting the handle without stopping its
    // routine would leave the old clip repeating with no way to stop it.
    StopVOAlongWithHandAnimation();
    m_InstructionRoutine = StartRoutine(RepeatInstruction(std::move(clipName)));
}

void DressUpTutorial::StopVOAlongWithHandAnimation() { StopRoutine(m_InstructionRoutine); }

Engine::Routine DressUpTutorial::RepeatInstruction(std::string clipName) {
    while (true) {
        Corvane::Sound::Say(clipName);
        // The pause counts from the call to Say, not from the end of the clip: requests come at
        // about 0, 10 and 20 s.
        co_await Engine::WaitForSeconds{INSTRUCTION_VO_REPEATE_DELAY};
    }
}

} // namespace Mooncap::Dressup
