#pragma once
#include "core/events/EventListener.h"
#include "core/events/JukeboxEvents.h"
#include "engine/core/Component.h"
#include "engine/skeleton/AnimationState.h"
#include "home/DecorItemData.h"
#include "input/ITapable.h"

namespace Engine::Skeleton {
class TrackEntry;
}

namespace Mooncap::Home {

// One animated decoration of the home screen (a skull, ghost, pumpkin or the stage): idles, answers a tap with
// the action of its record, and dances while the jukebox plays. It does not ask the main menu about popups.
class HomeScreenDecorItem : public Engine::Component,
                            public Corvane::Inputs::ITapable,
                            public Corvane::EventsManager::EventListener<Corvane::Jukebox::Events::JukeboxStarted>,
                            public Corvane::EventsManager::EventListener<Corvane::Jukebox::Events::JukeboxStopped> {
public:
    explicit HomeScreenDecorItem(DecorItemData data) : m_DecoreData(std::move(data)) {}

    bool IsTapable() const override { return m_IsTapable; }
    void SetIsTapable(bool tapable) override { m_IsTapable = tapable; }
    void OnTap(Engine::Vector3 mousePosition) override;

    void OnEvent(Corvane::Jukebox::Events::JukeboxStarted record) override;
    void OnEvent(Corvane::Jukebox::Events::JukeboxStopped record) override;

    void AnimationStarted(Engine::Skeleton::TrackEntry& entry);
    void AnimationCompleted(Engine::Skeleton::TrackEntry& entry);

    const DecorItemData& Data() const { return m_DecoreData; }
    bool IsJukeboxStarted() const { return m_IsJukeboxStarted; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    DecorItemData m_DecoreData;
    bool m_IsTapable = true;
    bool m_IsJukeboxStarted = false;
    Engine::Skeleton::AnimationState::SubscriptionId m_StartSubscription = 0;
    Engine::Skeleton::AnimationState::SubscriptionId m_CompleteSubscription = 0;
};

} // namespace Mooncap::Home
