#pragma once
#include <string>

#include "character/CharacterType.h"

namespace Mooncap::Utilities {

// App-wide values that outlive a scene. Five are kept in the preferences store (read by Init, each setter
// saves at once); the rest live only for this run. Static only.
class GameDataContainer {
public:
    GameDataContainer() = delete;

    static constexpr const char* GAME_OPEN_COUNTER_KEY = "GameOpenCounterKey";
    static constexpr const char* DRESS_UP_TUTORIAL_COMPLETED_KEY = "DressUpTutorialCompletedKey";
    static constexpr const char* PAINT_TUTORIAL_COMPLETED_KEY = "PaintTutorialCompletedKey";
    static inline const std::string SOUND_ON_OFF = "SOUND_ON_OFF";
    static inline const std::string MUSIC_ON_OFF = "MUSIC_ON_OFF";

    // Reads the five stored values, with their defaults for keys never written.
    static void Init();

    // Times the home screen has been opened since installation.
    static int OpenGameCounter() { return s_OpenGameCounter; }
    static void SetOpenGameCounter(int value);
    // True only when the stored value is exactly 1.
    static bool IsDressUpTutorialCompleted() { return s_IsDressUpTutorialCompleted; }
    static void SetIsDressUpTutorialCompleted(bool value);
    static bool IsPaintTutorialCompleted() { return s_IsPaintTutorialCompleted; }
    static void SetIsPaintTutorialCompleted(bool value);
    // 1 = on, 0 = off (muted).
    static int SoundOnOff() { return s_SoundOnOff; }
    static void SetSoundOnOff(int value);
    static int MusicOnOff() { return s_MusicOnOff; }
    static void SetMusicOnOff(int value);

    // In memory only.
    static inline Character::CharacterType CharacterType = Character::CharacterType::None;
    static inline bool IsBackFromParentalGate = false;
    static inline int DressUpOpenCounter = 0;
    static inline int PaintSceneOpenCounter = 0;

    // Back to the values of a fresh process (tests).
    static void ResetToProcessStart();

private:
    static void Store(const char* key, int value);

    static inline int s_OpenGameCounter = 0;
    static inline bool s_IsDressUpTutorialCompleted = false;
    static inline bool s_IsPaintTutorialCompleted = false;
    static inline int s_SoundOnOff = 1;
    static inline int s_MusicOnOff = 1;
};

} // namespace Mooncap::Utilities
