#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "core/events/DressupEvents.h"
#include "core/events/EventListener.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "uikit/Wiggle.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine
namespace Mooncap::Elements {
class DressupElement;
}

namespace Mooncap::Dressup {

enum class DressUpTutorialStep : int32_t {
    None = 0,
    Step1,
    Step2,
    Step3,
    Step4,
    Step5,
    Step6,
    Step7,
    Step8,
    Step9,
    Step10,
    Step11,
};
inline constexpr std::array<Helper::EnumEntry<DressUpTutorialStep>, 12> DRESS_UP_TUTORIAL_STEP_NAMES{{
    {DressUpTutorialStep::None, "None"},
    {DressUpTutorialStep::Step1, "Step1"},
    {DressUpTutorialStep::Step2, "Step2"},
    {DressUpTutorialStep::Step3, "Step3"},
    {DressUpTutorialStep::Step4, "Step4"},
    {DressUpTutorialStep::Step5, "Step5"},
    {DressUpTutorialStep::Step6, "Step6"},
    {DressUpTutorialStep::Step7, "Step7"},
    {DressUpTutorialStep::Step8, "Step8"},
    {DressUpTutorialStep::Step9, "Step9"},
    {DressUpTutorialStep::Step10, "Step10"},
    {DressUpTutorialStep::Step11, "Step11"},
}};
constexpr const auto& EnumNameTable(DressUpTutorialStep) { return DRESS_UP_TUTORIAL_STEP_NAMES; }
constexpr std::string_view ToString(DressUpTutorialStep value) { return Helper::EnumName(value); }

// The first dress-up: the character greets, voice-overs invite the child to dress it as a pumpkin, and a hand
// shows part by part how to drag the pumpkin top, skirt, hat and shoes onto it; one item at a time becomes
// draggable. The instruction repeats every 10 s and the hand keeps moving until the part is worn; a part let go
// away from the character brings the hand back. After the shoes: closing voice-overs, the flag is stored, and the
// whole wardrobe and the back button appear. Off at once when the tutorial was done before.
//
// A touch on an item that is not yet to be taken, or on the character (whose taps are off), rocks it with a
// soft "not yet" and starts the hand's move again from the item the voice asks for, when it shows one.
class DressUpTutorial : public Engine::Component,
                        public Corvane::EventsManager::EventListener<Corvane::Dressup::Events::CostumeStateEvent>,
                        public Corvane::EventsManager::EventListener<Corvane::Dressup::Events::LockedCostumeTouchEvent>,
                        public Corvane::EventsManager::EventListener<Corvane::Dressup::Events::DetectBodyPart> {
public:
    static constexpr float TUTORIAL_START_DELAY = 0.5f;
    static constexpr float DELAY_OF_HI_ANIMATION = 2.0f;
    static constexpr float HAND_MOVE_DURATION = 2.0f;
    static constexpr float INSTRUCTION_VO_REPEATE_DELAY = 10.0f;
    static constexpr float CHARACTER_POSITION_OFFSET = 2.5f; // world units left of the place, scaled to the screen
    static constexpr float DELAY_ONE_SEC = 1.0f;
    static constexpr float DELAY_TWO_SEC = 2.0f;

    // The four pumpkin items and their places on the character (children of the character's parent).
    struct Setup {
        Elements::DressupElement* pumpkinShirt = nullptr;
        Engine::Transform* shirtOnPipkin = nullptr;
        Elements::DressupElement* pumpkinPant = nullptr;
        Engine::Transform* pantOnPipkin = nullptr;
        Elements::DressupElement* pumpkinHat = nullptr;
        Engine::Transform* hatOnPipkin = nullptr;
        Elements::DressupElement* pumpkinShoes = nullptr;
        Engine::Transform* shoesOnPipkin = nullptr;
        Engine::GameObject* hand = nullptr;
        Engine::GameObject* arrow = nullptr;
        Mooncap::Scenes::Wiggle::Settings notYet;          // how a locked item rocks when touched
        Mooncap::Scenes::Wiggle::Settings notYetCharacter; // how the character rocks on its feet when touched
    };
    explicit DressUpTutorial(Setup setup) : m_Setup(setup) {}

    void OnEvent(Corvane::Dressup::Events::CostumeStateEvent record) override;
    void OnEvent(Corvane::Dressup::Events::LockedCostumeTouchEvent record) override;
    void OnEvent(Corvane::Dressup::Events::DetectBodyPart record) override;

    DressUpTutorialStep CurrentStep() const { return m_CurrentStep; }
    bool IgnoreStep() const { return m_IgnoreStep; }
    const Setup& Parts() const { return m_Setup; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void TutorialEnable(bool enable);
    void ActiveArrow(bool active, Engine::Vector3 position);
    // "Anaimation" is spelt as the catalogue names the call.
    void PlayHandAnaimation(Engine::Vector3 start, Engine::Vector3 end);
    void StopHandAnimation();
    void PlayVOAlongWithHandAnimation(std::string clipName);
    void StopVOAlongWithHandAnimation();
    void ShowTheWayAgain();
    // What one pass over the current step does at once; a step that waits says how long (seconds) and what
    // follows the wait; `again` goes on to the next pass without waiting for the next frame.
    struct StepPass {
        float wait = 0;
        std::function<void()> then;
        bool again = false;
    };
    StepPass RunStep();
    // The next step: its instruction with the hand, the item of `part` of the pumpkin costume free to drag.
    void AskForPart(DressUpTutorialStep next, const std::string& clip, Character::CostumePartType part,
                    bool lockInteraction = false);
    // The hand moves from the item's hanger to its place on the character, and the step waits for the drop.
    void ShowHand(const Elements::DressupElement* item, const Engine::Transform* place);
    // An item has been put on: the character's reaction, after two seconds a line of praise, then the next step.
    StepPass CelebrateThenAsk(Character::AnimationClipName reaction, const std::string& praise,
                              DressUpTutorialStep next, const std::string& clip, Character::CostumePartType part);
    // The closing lines; after the last one the tutorial is done and the scene plays freely.
    void SayGoodbye();
    Engine::Routine TutorialRoutine();
    Engine::Routine RepeatInstruction(std::string clipName);
    // Hanger place of an item, place on the character.
    static Engine::Vector3 HangerOf(const Elements::DressupElement* item);
    static Engine::Vector3 PlaceOf(const Engine::Transform* place);

    Setup m_Setup;
    Engine::Vector3 m_ArrowPosition;
    DressUpTutorialStep m_CurrentStep = DressUpTutorialStep::Step1;
    bool m_IgnoreStep = false;
    Engine::Anim::TweenHandle m_HandAnimation;
    Engine::Vector3 m_HandStart, m_HandEnd; // of the hand's current move
    Engine::RoutineHandle m_InstructionRoutine;
    std::vector<std::string> m_TutorialStartVOList;
    std::vector<std::string> m_TutorialEndVOList;
};

} // namespace Mooncap::Dressup
