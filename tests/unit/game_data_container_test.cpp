/*
 * Checks the defaults of GameDataContainer, that its setters save at once, and how stored flags
 * are read back. The container and the preferences store are shared by the whole process, so the
 * fixture resets the container around each test and opens the store on a file in a temporary
 * folder. Values are then loaded by Init, and Restart repeats reset, open and Init to imitate a
 * new process.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameDataContainer.h"
#include "engine/io/PreferencesStore.h"
#include "support/TempFolder.h"

using Mooncap::Utilities::GameDataContainer;

class GameDataContainerTest : public ::testing::Test {
protected:
    // Init is left to the tests, so that one of them can put values into the store first.
    void SetUp() override {
        GameDataContainer::ResetToProcessStart();
        Engine::PreferencesStore::Instance().Open(m_File);
    }
    void TearDown() override { GameDataContainer::ResetToProcessStart(); }
    // A new process: memory forgotten, the store read again from its file.
    void Restart() {
        GameDataContainer::ResetToProcessStart();
        Engine::PreferencesStore::Instance().Open(m_File);
        GameDataContainer::Init();
    }

    TempFolder m_Folder;
    // Built from m_Folder, so it has to be declared after it: members are initialised in
    // declaration order.
    std::string m_File = (m_Folder.Path() / "preferences.json").string();
};

TEST_F(GameDataContainerTest, FirstRunDefaults) {
    GameDataContainer::Init();
    EXPECT_EQ(GameDataContainer::OpenGameCounter(), 0);
    EXPECT_FALSE(GameDataContainer::IsDressUpTutorialCompleted());
    EXPECT_FALSE(GameDataContainer::IsPaintTutorialCompleted());
    EXPECT_EQ(GameDataContainer::SoundOnOff(), 1);
    EXPECT_EQ(GameDataContainer::MusicOnOff(), 1);
    EXPECT_EQ(GameDataContainer::CharacterType, Mooncap::Character::CharacterType::None);
    EXPECT_FALSE(GameDataContainer::IsBackFromParentalGate);
    EXPECT_EQ(GameDataContainer::DressUpOpenCounter, 0);
}

TEST_F(GameDataContainerTest, SettersSaveAtOnceAndSurviveARestart) {
    GameDataContainer::Init();
    // The counter goes from its default of 0 to 1, and that 1 must be found again after the
    // restart.
    GameDataContainer::SetOpenGameCounter(GameDataContainer::OpenGameCounter() + 1);
    GameDataContainer::SetIsDressUpTutorialCompleted(true);
    // Music defaults to 1, so a 0 after the restart can only come from the file.
    GameDataContainer::SetMusicOnOff(0);
    GameDataContainer::CharacterType = Mooncap::Character::CharacterType::Frog;
    Restart(); // nothing else saved: each setter wrote the file itself
    EXPECT_EQ(GameDataContainer::OpenGameCounter(), 1);
    EXPECT_TRUE(GameDataContainer::IsDressUpTutorialCompleted());
    EXPECT_FALSE(GameDataContainer::IsPaintTutorialCompleted());
    EXPECT_EQ(GameDataContainer::MusicOnOff(), 0);
    EXPECT_EQ(GameDataContainer::SoundOnOff(), 1);
    EXPECT_EQ(GameDataContainer::CharacterType, Mooncap::Character::CharacterType::None) << "in memory only";
    // The fallback of -1 is never stored here, so a missing key could not pass for a saved value.
    EXPECT_EQ(Engine::PreferencesStore::Instance().GetInt("MUSIC_ON_OFF", -1), 0);
    EXPECT_EQ(Engine::PreferencesStore::Instance().GetInt("DressUpTutorialCompletedKey", -1), 1);
}

TEST_F(GameDataContainerTest, OnlyExactlyOneReadsAsCompleted) {
    // A plain conversion to bool would take 2, -1 and 100 as true; just the value 1 may count as
    // completed.
    for (int stored : {2, -1, 0, 100}) {
        Engine::PreferencesStore::Instance().SetInt("PaintTutorialCompletedKey", stored);
        // Init runs again on each pass to load the value just stored.
        GameDataContainer::Init();
        EXPECT_FALSE(GameDataContainer::IsPaintTutorialCompleted()) << stored;
    }
    Engine::PreferencesStore::Instance().SetInt("PaintTutorialCompletedKey", 1);
    GameDataContainer::Init();
    EXPECT_TRUE(GameDataContainer::IsPaintTutorialCompleted());
}
