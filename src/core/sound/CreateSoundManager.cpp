/*
 * Builds the sound objects and wires them to a SoundManager: the sources come first, then the
 * manager, which receives them and the binder only if it became the Instance.
 */
#include "core/sound/CreateSoundManager.h"

#include <string>
#include <vector>

#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace Corvane::Sound {

namespace {
Engine::AudioSource* MakeSource(Engine::GameObject* parent, const std::string& name) {
    return Engine::GameObject::Create(name, parent)->AddComponent<Engine::AudioSource>();
}
} // namespace

void CreateSoundManager() {
    Engine::GameObject* root = Engine::GameObject::Create("SoundManager");
    Engine::AudioSource* backGround = MakeSource(root, "BackGroundAudioSource");
    backGround->SetLoop(true); // scenes start their music once and expect it to go on
    Engine::AudioSource* voiceOver = MakeSource(root, "VoiceOverAudioSource");
    std::vector<Engine::AudioSource*> pool;
    // Names run from SFXAudioSource0 to SFXAudioSource7 with a pool of 8.
    for (int i = 0; i < SFX_POOL_SIZE; ++i) pool.push_back(MakeSource(root, "SFXAudioSource" + std::to_string(i)));

    // Awake has to have run by the time this returns, since the next line reads its outcome:
    // Instance claimed, or the object destroyed.
    auto* manager = root->AddComponent<SoundManager>();
    if (manager->IsDestroyed() || SoundManager::Instance != manager) return; // an older manager stays in charge
    manager->SetChannels(backGround, voiceOver, std::move(pool));
    // Without a binder the manager still exists, but finds no clip by name.
    if (auto binder = AudioClipBinder::LoadInBackground(GAME_CLIP_BINDER_FILE))
        manager->AddClipBinder(std::move(binder));
}

} // namespace Corvane::Sound
