/*
 * Keeps app-wide values in static fields, with five of them mirrored in the preferences store.
 * Init copies the stored values into memory, getters then read memory alone, and setters update
 * the field before the store. Init has to run before the getters can reflect earlier runs.
 */
#include "core/GameDataContainer.h"

#include "core/TutorialCompleted.h"
#include "engine/io/PreferencesStore.h"

namespace Mooncap::Utilities {

namespace {
constexpr int YES = static_cast<int>(TutorialCompleted::Yes);
constexpr int NO = static_cast<int>(TutorialCompleted::No);
} // namespace

void GameDataContainer::Init() {
    const Engine::PreferencesStore& store = Engine::PreferencesStore::Instance();
    s_OpenGameCounter = store.GetInt(GAME_OPEN_COUNTER_KEY, 0);
    // Only the stored number for YES counts as completed; a missing key or any other number reads
    // as false.
    s_IsDressUpTutorialCompleted = store.GetInt(DRESS_UP_TUTORIAL_COMPLETED_KEY, NO) == YES;
    s_IsPaintTutorialCompleted = store.GetInt(PAINT_TUTORIAL_COMPLETED_KEY, NO) == YES;
    // A key never written gives 1, so sound and music start switched on.
    s_SoundOnOff = store.GetInt(SOUND_ON_OFF, 1);
    s_MusicOnOff = store.GetInt(MUSIC_ON_OFF, 1);
}

void GameDataContainer::Store(const char* key, int value) {
    Engine::PreferencesStore& store = Engine::PreferencesStore::Instance();
    store.SetInt(key, value);
    store.Save();
}

void GameDataContainer::SetOpenGameCounter(int value) {
    s_OpenGameCounter = value;
    // Written as the home screen's first frame is built: the disk's confirmation is not waited for there.
    Engine::PreferencesStore& store = Engine::PreferencesStore::Instance();
    // SetInt comes first so that the background save includes the new value.
    store.SetInt(GAME_OPEN_COUNTER_KEY, value);
    store.SaveInBackground();
}

void GameDataContainer::SetIsDressUpTutorialCompleted(bool value) {
    s_IsDressUpTutorialCompleted = value;
    Store(DRESS_UP_TUTORIAL_COMPLETED_KEY, value ? YES : NO);
}

void GameDataContainer::SetIsPaintTutorialCompleted(bool value) {
    s_IsPaintTutorialCompleted = value;
    Store(PAINT_TUTORIAL_COMPLETED_KEY, value ? YES : NO);
}

void GameDataContainer::SetSoundOnOff(int value) {
    s_SoundOnOff = value;
    Store(SOUND_ON_OFF.c_str(), value);
}

void GameDataContainer::SetMusicOnOff(int value) {
    s_MusicOnOff = value;
    Store(MUSIC_ON_OFF.c_str(), value);
}

// Resets memory only. The store keeps its values, so a following Init brings the saved ones back.
void GameDataContainer::ResetToProcessStart() {
    s_OpenGameCounter = 0;
    s_IsDressUpTutorialCompleted = false;
    s_IsPaintTutorialCompleted = false;
    s_SoundOnOff = 1;
    s_MusicOnOff = 1;
    CharacterType = Character::CharacterType::None;
    IsBackFromParentalGate = false;
    DressUpOpenCounter = 0;
    PaintSceneOpenCounter = 0;
}

} // namespace Mooncap::Utilities
