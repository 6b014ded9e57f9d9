#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/EnumNames.h"
#include "core/events/DressupEvents.h"
#include "core/events/EventListener.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "input/ITapable.h"

namespace Engine::Skeleton {
class SkeletonAnimation;
class TrackEntry;
} // namespace Engine::Skeleton

namespace Mooncap::Elements {

enum class LiveElementType : int32_t {
    None = 0,
    Spider = 1,
    Ghost = 2,
    DoublePumpkin = 3,
    SinglePumpkin = 4,
};
inline constexpr std::array<Helper::EnumEntry<LiveElementType>, 5> LIVE_ELEMENT_TYPE_NAMES{{
    {LiveElementType::None, "None"},
    {LiveElementType::Spider, "Spider"},
    {LiveElementType::Ghost, "Ghost"},
    {LiveElementType::DoublePumpkin, "DoublePumpkin"},
    {LiveElementType::SinglePumpkin, "SinglePumpkin"},
}};
constexpr const auto& EnumNameTable(LiveElementType) { return LIVE_ELEMENT_TYPE_NAMES; }
constexpr std::string_view ToString(LiveElementType value) { return Helper::EnumName(value); }

// A little animated figure of the dress-up scene (spider, ghost, pumpkins): it idles on its own from a
// random moment in its first second, and once interaction is on, a tap plays its reaction with a sound and
// brings it back to idle after the reaction time (the spider's animation length, else a random time in the
// configured range).
class LiveElements : public Engine::Component,
                     public Corvane::Inputs::ITapable,
                     public Corvane::EventsManager::EventListener<Corvane::Dressup::Events::EnableInteraction> {
public:
    struct Settings {
        LiveElementType elementType = LiveElementType::None;
        float minAnimationTimeRange = 1; // seconds
        float maxAnimationTimeRange = 2;
        std::string idleAnimation = "Idle";
        std::string tapAnimation = "Tap";
    };
    explicit LiveElements(Settings settings) : m_Settings(std::move(settings)) {}

    bool IsTapable() const override { return m_IsTapable; }
    void SetIsTapable(bool tapable) override { m_IsTapable = tapable; }
    void OnTap(Engine::Vector3 mousePosition) override;
    void OnEvent(Corvane::Dressup::Events::EnableInteraction record) override;

    LiveElementType ElementType() const { return m_Settings.elementType; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine StartIdle();
    Engine::Routine BackToIdle(float seconds);

    Engine::Skeleton::SkeletonAnimation* m_SkeletonAnimation = nullptr;
    Settings m_Settings;
    Engine::RoutineHandle m_ReactionRoutine;
    std::shared_ptr<Engine::Skeleton::TrackEntry> m_TrackEntry;
    bool m_IsTapable = false;
};

} // namespace Mooncap::Elements
