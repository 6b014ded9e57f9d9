#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "input/ITapable.h"

namespace Engine::Anim {
class ParticleSystem;
}
namespace Engine::Skeleton {
class SkeletonAnimation;
}

namespace Mooncap::Home {

class MainMenuHUDManager;

// The home screen's jukebox: a tap starts a dance party of a little more than ten seconds. It plays its own
// animation and particles and the dance tune, fades the home music out and back in, and tells the characters
// and decorations with JukeboxStarted (the shuffled dance list) and JukeboxStopped.
class JukeBox : public Engine::Component, public Corvane::Inputs::ITapable {
public:
    static constexpr float JUKEBOX_DANCE_DURATION = 10.0f; // seconds
    static constexpr float MUSIC_FADE_IN_OUT_TIME = 0.3f;  // seconds

    struct Settings {
        std::string danceAnimation;
        std::string idleAnimation;
        std::vector<std::string> dances; // the characters' dance animations
    };

    JukeBox(Settings settings, Engine::Skeleton::SkeletonAnimation* skeletonAnimation,
            MainMenuHUDManager* mainMenuHUDManager, std::vector<Engine::Anim::ParticleSystem*> danceParticleEffects);

    bool IsJukeboxOn() const { return m_IsJukeboxOn; }
    bool IsTapable() const override { return m_IsTapable; }
    void SetIsTapable(bool tapable) override { m_IsTapable = tapable; }
    void OnTap(Engine::Vector3 mousePosition) override;

    void StartDancing();
    void PlayIdleAnimation();
    void PlayDanceParticleEffect();
    void StopDanceParticleEffect();
    // Shuffles the dance list in place (each entry swapped with one at or after it) and returns it.
    std::vector<std::string>& RandomDances();
    void FadeOutBackgroundMusic();
    void FadeInBackgroundMusic();

protected:
    void Start() override;

private:
    Engine::Routine StartDance();
    Engine::Routine FadeOutMusic();
    Engine::Routine FadeInMusic();
    Engine::Routine FadeMusic(float from, float to);

    Engine::Skeleton::SkeletonAnimation* m_SkeletonAnimation;
    MainMenuHUDManager* m_MainMenuHUDManager;
    std::string m_DanceAnimation;
    std::string m_IdleAnimation;
    std::vector<Engine::Anim::ParticleSystem*> m_DanceParticleEffects;
    std::vector<std::string> m_Dances;
    Engine::RoutineHandle m_MusicFade;
    bool m_IsJukeboxOn = false;
    bool m_IsTapable = true;
};

} // namespace Mooncap::Home
