#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "character/CharacterLook.h"
#include "character/CharacterType.h"
#include "core/events/EventListener.h"
#include "core/events/JukeboxEvents.h"
#include "engine/core/Component.h"
#include "engine/skeleton/AnimationState.h"
#include "input/ITapable.h"

namespace Engine::Skeleton {
class Material;
class Skeleton;
class SkeletonAnimation;
class SkeletonData;
class TrackEntry;
struct EventData;
} // namespace Engine::Skeleton
namespace Mooncap::Paint {
class PaintData;
}

namespace Mooncap::Managers {

// One character standing on the home screen: its rig wears the saved costume, painted face and mask (built once
// when the scene starts, through CharacterLook), idles with a blink now and then, answers a tap with a random
// short animation and its sound, speaks the voice-overs named by its greeting's animation events, and dances the
// jukebox's shared dance list. It only shows the saved state and never changes it.
class CharacterSkeleton : public Engine::Component,
                          public Corvane::Inputs::ITapable,
                          public Corvane::EventsManager::EventListener<Corvane::Jukebox::Events::JukeboxStarted>,
                          public Corvane::EventsManager::EventListener<Corvane::Jukebox::Events::JukeboxStopped> {
public:
    static constexpr const char* HAPPY_JUMP_ANIMATION = "Happy_Jump";
    static constexpr const char* TAP_ANIMATION = "Tap";

    // Whether the home screen has a popup open (the main menu's answer); absent counts as none.
    using PopupQuery = std::function<bool()>;

    struct Settings {
        Character::CharacterType characterType = Character::CharacterType::None;
        std::string idleAnimation;
        std::string idleBlinkAnimation;
        std::string hiAnimation;
        std::vector<std::string> randomAnimationOnTap; // must not be empty
    };

    CharacterSkeleton(Settings settings, PopupQuery isAnyPopupOpen,
                      std::shared_ptr<Character::CharacterData> characterData,
                      std::shared_ptr<const Paint::PaintData> paintData,
                      Engine::Skeleton::SkeletonAnimation* skeletonAnimation,
                      std::shared_ptr<const Engine::Skeleton::Material> sourceMaterial);

    bool IsTapable() const override { return m_IsTapable; }
    void SetIsTapable(bool tapable) override { m_IsTapable = tapable; }
    void OnTap(Engine::Vector3 mousePosition) override;

    void OnEvent(Corvane::Jukebox::Events::JukeboxStarted record) override;
    void OnEvent(Corvane::Jukebox::Events::JukeboxStopped record) override;

    void HideSolt(const std::string& slot, bool hideSlot);
    void HideSlots(const std::vector<std::string>& slots, bool hideSlot);

    void InitSkeletonData();
    void ApplySkinsToCharacter();
    void StartIdleSequence();
    void StartDance();
    void HandleEvent(Engine::Skeleton::TrackEntry& entry, const Engine::Skeleton::EventData& event);
    void AnimationComplete(Engine::Skeleton::TrackEntry& entry);

    Character::CharacterType GetCharacterType() const { return m_Settings.characterType; }
    bool IsJukeboxStarted() const { return m_IsJukeboxStarted; }
    int CurrentDance() const { return m_CurrentDance; }
    const Character::CharacterLook& Look() const { return m_Look; }
    Engine::Skeleton::SkeletonAnimation* SkeletonAnimation() const { return m_SkeletonAnimation; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine IdleSequence();
    void StopIdleSequence();
    void Play(const std::string& name, bool loop);
    float DurationOf(const std::string& name) const;

    Settings m_Settings;
    PopupQuery m_IsAnyPopupOpen;
    std::shared_ptr<Character::CharacterData> m_CharacterData;
    std::shared_ptr<const Paint::PaintData> m_PaintData;
    Engine::Skeleton::SkeletonAnimation* m_SkeletonAnimation;
    std::shared_ptr<const Engine::Skeleton::Material> m_SourceMaterial;
    Character::CharacterLook m_Look; // owns the runtime atlas and material of the last repack
    Engine::Skeleton::Skeleton* m_Skeleton = nullptr;
    std::shared_ptr<const Engine::Skeleton::SkeletonData> m_SkeletonData;
    std::string m_FaceMaskSlot;
    Engine::RoutineHandle m_IdleSequence;
    Engine::Skeleton::AnimationState::SubscriptionId m_CompleteSubscription = 0;
    Engine::Skeleton::AnimationState::SubscriptionId m_EventSubscription = 0;
    bool m_IsTapable = true;
    bool m_IsJukeboxStarted = false;
    // The jukebox's own list: every rig dances the same sequence. Null until a dance starts.
    std::vector<std::string>* Dances = nullptr;
    int m_CurrentDance = 0;
};

} // namespace Mooncap::Managers
