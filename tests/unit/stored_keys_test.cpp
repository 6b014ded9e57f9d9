// Every key the game stores, written out as the literal text a family's saved file holds. The code names its keys
// through constants; a constant renamed by mistake would forget every saved costume, mask, switch and counter
// while each test that uses the constant still passes. These tests name the texts themselves.
#include <gtest/gtest.h>

#include <string>

#include "character/CharacterFacePaintData.h"
#include "character/CostumeData.h"
#include "core/GameDataContainer.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/io/PreferencesStore.h"
#include "parents/ParentalHUDManager.h"
#include "services/AdvertisementManager.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {
using Mooncap::Character::CharacterType;
using Mooncap::Character::CostumePartType;
using Mooncap::Character::CostumeType;
using Mooncap::ParentSection::ParentalHUDManager;
using Mooncap::Services::AdvertisementManager;
using Mooncap::Utilities::GameDataContainer;

// Gives each test a preferences file in its own temporary folder and clears the static state of
// the two data classes on both sides of it. The store is one instance shared by the whole process,
// so whatever a test leaves there would otherwise reach the next one.
class StoredKeysTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameDataContainer::ResetToProcessStart();
        ParentalHUDManager::ResetToProcessStart();
        Store().Open(m_File);
    }
    void TearDown() override {
        GameDataContainer::ResetToProcessStart();
        ParentalHUDManager::ResetToProcessStart();
        // The shared store outlives this fixture, so it is moved off the test's file before the
        // folder member is destroyed.
        Store().Open(m_File + ".unused");
        EngineFixture::TearDown();
    }
    static Engine::PreferencesStore& Store() { return Engine::PreferencesStore::Instance(); }
    // What reached the disk, read by a store of its own.
    Engine::PreferencesStore OnDisk() const {
        // A second store has only the file to read from, while the shared one could answer from
        // memory. No test asks for a save first, so a setter has to have written the file by the
        // time it returns.
        Engine::PreferencesStore disk;
        disk.Open(m_File);
        return disk;
    }

    // Must stay declared before m_File, whose initialiser calls Path() on it; members are
    // initialised in order of declaration.
    TempFolder m_Folder;
    std::string m_File = (m_Folder.Path() / "preferences.json").string();
};

// Checks both directions separately: setters against literal keys on disk, then literal keys
// against what Init reads. A key renamed in one shared constant would pass a plain round trip but
// fails here.
TEST_F(StoredKeysTest, GameFlagsAndSwitchesAreSavedAndReadUnderTheirKeys) {
    GameDataContainer::SetOpenGameCounter(7);
    GameDataContainer::SetIsDressUpTutorialCompleted(true);
    GameDataContainer::SetIsPaintTutorialCompleted(true);
    GameDataContainer::SetSoundOnOff(0);
    GameDataContainer::SetMusicOnOff(0);
    const Engine::PreferencesStore disk = OnDisk();
    // The fallback of -1 differs from every expected value, so an absent key cannot pass for a
    // stored 0 or 1.
    EXPECT_EQ(disk.GetInt("GameOpenCounterKey", -1), 7);
    EXPECT_EQ(disk.GetInt("DressUpTutorialCompletedKey", -1), 1);
    EXPECT_EQ(disk.GetInt("PaintTutorialCompletedKey", -1), 1);
    EXPECT_EQ(disk.GetInt("SOUND_ON_OFF", -1), 0);
    EXPECT_EQ(disk.GetInt("MUSIC_ON_OFF", -1), 0);

    // The flags and switches have the same values in both halves, so only this reset and the
    // emptied store keep the first half from answering for the second. The counter also changes,
    // from 7 to 41.
    GameDataContainer::ResetToProcessStart();
    Store().DeleteAll();
    Store().SetInt("GameOpenCounterKey", 41);
    Store().SetInt("DressUpTutorialCompletedKey", 1);
    Store().SetInt("PaintTutorialCompletedKey", 1);
    Store().SetInt("SOUND_ON_OFF", 0);
    Store().SetInt("MUSIC_ON_OFF", 0);
    GameDataContainer::Init();
    EXPECT_EQ(GameDataContainer::OpenGameCounter(), 41);
    EXPECT_TRUE(GameDataContainer::IsDressUpTutorialCompleted());
    EXPECT_TRUE(GameDataContainer::IsPaintTutorialCompleted());
    EXPECT_EQ(GameDataContainer::SoundOnOff(), 0);
    EXPECT_EQ(GameDataContainer::MusicOnOff(), 0);
}

TEST_F(StoredKeysTest, ParentCountersAndTheAdvertisingSwitchAreSavedAndReadUnderTheirKeys) {
    ParentalHUDManager::SetOpenParentalSceneCounter(5);
    ParentalHUDManager::SetAboutUsOpenCounter(2);
    ParentalHUDManager::SetDontShowRateUsAgain(true);
    AdvertisementManager::SetAdvertisementEnabled(true);
    const Engine::PreferencesStore disk = OnDisk();
    EXPECT_EQ(disk.GetInt("ShowRateUsCounter", -1), 5);
    EXPECT_EQ(disk.GetInt("AboutUsOpenCounter", -1), 2);
    EXPECT_EQ(disk.GetInt("DontShowRateUsAgain", -1), 1);
    EXPECT_EQ(disk.GetInt("EnableAdvertisement", -1), 1);

    // Resets only the parent counters; the advertising switch belongs to another class and is
    // checked differently below.
    ParentalHUDManager::ResetToProcessStart();
    Store().DeleteAll();
    Store().SetInt("ShowRateUsCounter", 13);
    Store().SetInt("AboutUsOpenCounter", 3);
    Store().SetInt("DontShowRateUsAgain", 1);
    ParentalHUDManager::InitPlayPrefs();
    EXPECT_EQ(ParentalHUDManager::OpenParentalSceneCounter(), 13);
    EXPECT_EQ(ParentalHUDManager::AboutUsOpenCounter(), 3);
    EXPECT_TRUE(ParentalHUDManager::DontShowRateUsAgain());
    // The switch was last set to true through its setter. Expecting false after a bare write of 0,
    // then true after 1, shows that the getter follows the store and not a remembered value.
    Store().SetInt("EnableAdvertisement", 0);
    EXPECT_FALSE(AdvertisementManager::IsAdvertisementEnabled());
    Store().SetInt("EnableAdvertisement", 1);
    EXPECT_TRUE(AdvertisementManager::IsAdvertisementEnabled());
    AdvertisementManager::SetAdvertisementEnabled(false);
}

// The volumes are all binary fractions, such as 0.375 = 1/4 + 1/8, which a float holds exactly, so
// plain equality works. Each channel has its own value, so two swapped keys would fail.
TEST_F(StoredKeysTest, ChannelVolumesAreKeptUnderTheirKeys) {
    Engine::AudioSystem::UseSilent();
    Store().SetFloat("BackGroundVolume", 0.25f);
    Store().SetFloat("SFXVolume", 0.5f);
    Store().SetFloat("VoiceOverVolume", 0.75f);
    // Created after the volumes are stored, so that it finds them; no frame runs before the
    // checks.
    auto* sound = Engine::GameObject::Create("SoundManager")->AddComponent<Corvane::Sound::SoundManager>();
    EXPECT_EQ(sound->BackGroundVolume(), 0.25f);
    EXPECT_EQ(sound->SFXVolume(), 0.5f);
    EXPECT_EQ(sound->VoiceOverVolume(), 0.75f);

    Store().DeleteAll();
    sound->SetBackGroundVolume(0.125f);
    sound->SetSFXVolume(0.375f);
    sound->SetVoiceOverVolume(0.625f);
    // Read through the shared store and not OnDisk(), so this proves the key but not that the
    // value has reached the file.
    EXPECT_EQ(Store().GetFloat("BackGroundVolume", -1), 0.125f);
    EXPECT_EQ(Store().GetFloat("SFXVolume", -1), 0.375f);
    EXPECT_EQ(Store().GetFloat("VoiceOverVolume", -1), 0.625f);
    // Removed at once, while the store still has this test's file open and the engine fixture is
    // still up.
    Engine::Object::DestroyImmediate(&sound->gameObject());
}

// Costume keys are the character's name, the slot's name and a suffix; masks the character's name and "Mask".
// The names are those of the saved files, spelled out here for every character and every slot.
TEST_F(StoredKeysTest, CostumeAndMaskKeysOfEveryCharacterAndSlot) {
    // Written by hand and not tied to the enums: a new character or slot is covered only once it
    // is added to these tables. Eight characters and twelve slots give 96 costume keys.
    const std::pair<CharacterType, const char*> characters[] = {
        {CharacterType::Pipkin, "Pipkin"}, {CharacterType::Mabble, "Mabble"}, {CharacterType::Tobble, "Tobble"},
        {CharacterType::Quenby, "Quenby"}, {CharacterType::Bodo, "Bodo"},     {CharacterType::Frog, "Frog"},
        {CharacterType::Monkey, "Monkey"}, {CharacterType::Kitten, "Kitten"},
    };
    const std::pair<CostumePartType, const char*> slots[] = {
        {CostumePartType::Jumpsuit, "Jumpsuit"},
        {CostumePartType::Hoodie, "Hoodie"},
        {CostumePartType::Shoes, "Shoes"},
        {CostumePartType::Pant, "Pant"},
        {CostumePartType::Shirt, "Shirt"},
        {CostumePartType::Dress, "Dress"},
        {CostumePartType::Hat, "Hat"},
        {CostumePartType::EyeMask, "EyeMask"},
        {CostumePartType::InnerTshirt, "InnerTshirt"},
        {CostumePartType::InnerShort, "InnerShort"},
        {CostumePartType::InnerShoes, "InnerShoes"},
        {CostumePartType::InnerHoodie, "InnerHoodie"},
    };
    for (const auto& [character, name] : characters) {
        for (const auto& [part, slot] : slots) {
            // Pipkin and Hat give "PipkinHat", so the stored keys are "PipkinHatIsOnHanger",
            // "PipkinHatMainCostume" and "PipkinHatskin", the last with a small s.
            const std::string key = std::string(name) + slot;
            Mooncap::Character::CostumeData saved;
            saved.SubCostumeType = part;
            saved.MainCostumeType = CostumeType::Pumpkin;
            saved.SkinToWearType = key + "_skin";
            saved.IsOnHanger = true;
            saved.Save(character);
            EXPECT_EQ(Store().GetInt(key + "IsOnHanger", -1), 1) << key;
            EXPECT_EQ(Store().GetInt(key + "MainCostume", -1), static_cast<int>(CostumeType::Pumpkin)) << key;
            EXPECT_EQ(Store().GetString(key + "skin"), key + "_skin") << key;

            // Two of the three entries now differ from what Save wrote, so Load has to take them
            // from the store. The main costume stays as saved and has to come back as Pumpkin.
            Store().SetInt(key + "IsOnHanger", 0);
            Store().SetString(key + "skin", "from the file");
            Mooncap::Character::CostumeData loaded;
            loaded.SubCostumeType = part;
            // Starts as the opposite of the stored 0, so a Load that skipped this entry would be
            // noticed.
            loaded.IsOnHanger = true;
            loaded.Load(character);
            EXPECT_FALSE(loaded.IsOnHanger) << key;
            EXPECT_EQ(loaded.MainCostumeType, CostumeType::Pumpkin) << key;
            EXPECT_EQ(loaded.SkinToWearType, "from the file") << key;
        }

        // The mask key has no slot in it, so it is checked once per character, outside the slot
        // loop.
        Mooncap::Character::CharacterFacePaintData face;
        face.CharacterType = character;
        face.SetFaceMask(static_cast<Mooncap::Paint::MaskType>(3));
        EXPECT_EQ(OnDisk().GetInt(std::string(name) + "Mask", -5), 3) << name;
        Mooncap::Character::CharacterFacePaintData fresh;
        fresh.CharacterType = character;
        // Only the store is changed from 3 to 4, and this object was never given a mask, so a 4
        // can come only from the key.
        Store().SetInt(std::string(name) + "Mask", 4);
        EXPECT_EQ(static_cast<int>(fresh.GetFaceMask()), 4) << name;
    }
}

} // namespace
