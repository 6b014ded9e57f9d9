/*
 * Turns the character type held in GameDataContainer into a live rig: catalogue lookup, instance,
 * scene dressing, Setup, then analytics and music, which go ahead even when no rig could be made.
 */
#include "character/CharacterController.h"

#include "character/CharacterBehavior.h"
#include "character/CharacterData.h"
#include "core/GameDataContainer.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "services/AnalyticsHelper.h"
#include "services/AnalyticsManager.h"

namespace Mooncap::Character::Controller {

using AudioClipNames::AudioClipName;

void CharacterController::CreateCharater() {
    const CharacterType character = Utilities::GameDataContainer::CharacterType;
    const Engine::Prefab* prefab = m_CharacterData ? m_CharacterData->GetCharacter(character) : nullptr;
    if (prefab && *prefab) {
        Engine::GameObject* object = Engine::Instantiate(*prefab, m_CharacterParent);
        m_Rig = object ? object->GetComponent<CharacterBehavior>() : nullptr;
        // Logged only when an instance exists without a CharacterBehavior. The instance stays
        // under the parent, but m_Rig is null, so neither the dressing nor Setup runs.
        if (!m_Rig && object)
            Engine::Log::Error("CharacterController: the template " + prefab->name + " has no dress-up rig");
        if (m_Rig) {
            if (m_DressRig) m_DressRig(*m_Rig);
            m_Rig->Setup(character);
        }
    }
    Services::AnalyticsManager::TriggerProgressEvent(Services::ProgressionStatus::Start,
                                                     Services::AnalyticsHelper::DRESSUP_SCENE_ENTERED);
    Corvane::Sound::PlayMusic(AudioClipName::DressupBGMusic);
    Corvane::Sound::SetMusicVolume(AudioClipName::DressUpBGVolume);
}

} // namespace Mooncap::Character::Controller
