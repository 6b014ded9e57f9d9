// The game's three kinds of saves - a character's costume, a painted face, the sound switches - are each done
// by a child process over and over and killed at a random moment, about 1,000 times in all. After every
// kill the state read back the way the next start reads it is whole and is the last state whose save had
// finished or the one being saved: never a mix, never older.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "character/CastCatalogues.h"
#include "core/FileManager.h"
#include "core/GameDataContainer.h"
#include "engine/core/Log.h"
#include "engine/io/Png.h"
#include "engine/io/PreferencesStore.h"
#include "engine/render/Image.h"
#include "support/TempFolder.h"

namespace Mooncap {
namespace {

namespace fs = std::filesystem;
using Character::CharacterType;
using Character::CostumeDataList;

enum class SaveKind { Costume, Face, Switches };

class SaveKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path built = fs::path(MOONCAP_TEST_BINARY_DIR) / "src/assets";
        ASSERT_TRUE(fs::is_directory(built / "rigs/characters"))
            << "no built cast in " << built << " (the build makes them)";
        m_Store = (m_Folder.Path() / "preferences.json").string();
        m_Face = (m_Folder.Path() / "KittenPaintedFace.png").string();
        Engine::PreferencesStore::Instance().Open(m_Store);
        m_Cast = Character::LoadCastCatalogues(built.string());
        MakeCostumeVariants();
    }
    void TearDown() override { Engine::PreferencesStore::Instance().Open(m_Store + ".unused"); }

    // Three costumes for Pipkin that differ in every save that follows another: the default one and two hats.
    void MakeCostumeVariants() {
        Character::CharacterData& characters = *m_Cast.characters;
        const CostumeDataList base = *characters.GetCurrentCoustumeData(CharacterType::Pipkin);
        for (auto hat :
             {Character::CostumeType::None, Character::CostumeType::Pumpkin, Character::CostumeType::RoboBaby}) {
            CostumeDataList variant;
            for (const auto& slot : base) {
                auto wear =
                    hat != Character::CostumeType::None && slot->SubCostumeType == Character::CostumePartType::Hat
                        ? characters.GetCostumeData(CharacterType::Pipkin, hat, Character::CostumePartType::Hat)
                        : nullptr;
                variant.push_back(Character::CopyOf(wear ? *wear : *slot));
            }
            m_Signatures.push_back(Signature(variant));
            m_Variants.push_back(std::move(variant));
        }
        ASSERT_NE(m_Signatures[1], m_Signatures[0]);
        ASSERT_NE(m_Signatures[2], m_Signatures[1]);
    }
    static std::string Signature(const CostumeDataList& costume) {
        std::string text;
        for (const auto& slot : costume) text += slot->SkinToWearType + "/" + std::to_string(slot->IsOnHanger) + ";";
        return text;
    }
    // Face k: 64x64, every pixel's red channel k % 256, so a face is told apart from the next.
    static Engine::Image Face(int k) {
        Engine::Image image(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) image.SetPixel(x, y, {static_cast<float>(k % 256) / 255.0f, 0.5f, 0.25f, 1});
        return image;
    }

    // Save number k of that kind, the game's own way.
    void Save(SaveKind kind, int k) {
        switch (kind) {
        case SaveKind::Costume:
            m_Cast.characters->SetCurrentCoustumeData(CharacterType::Pipkin, m_Variants[static_cast<size_t>(k) % 3]);
            m_Cast.characters->SaveCurrentCostumeData(CharacterType::Pipkin);
            break;
        case SaveKind::Face: {
            auto bytes = Engine::EncodePng(Face(k));
            if (!bytes || !FileIOManager::FileManager::WriteFile(m_Face, *bytes)) ::_exit(3);
            break;
        }
        case SaveKind::Switches:
            // Each save turns one switch (the parent section saves each at once): music and sound follow
            // 00, 10, 11, 01, 00 ... so every state differs from the one before.
            if (k % 2)
                Utilities::GameDataContainer::SetMusicOnOff(((k + 1) / 2) % 2);
            else
                Utilities::GameDataContainer::SetSoundOnOff((k / 2) % 2);
            break;
        }
    }
    // Which save's state is on disk now, read back as the next start reads it: k mod the number of states.
    int ReadBack(SaveKind kind, int modulo) {
        Engine::LogCapture quiet;
        EXPECT_TRUE(Engine::PreferencesStore::Instance().Open(m_Store));
        switch (kind) {
        case SaveKind::Costume: {
            m_Cast.characters->LoadAllCostumeData();
            const std::string found = Signature(*m_Cast.characters->GetCurrentCoustumeData(CharacterType::Pipkin));
            for (int v = 0; v < 3; ++v)
                if (found == m_Signatures[static_cast<size_t>(v)]) return v % modulo;
            return -1;
        }
        case SaveKind::Face: {
            auto bytes = FileIOManager::FileManager::ReadFile(m_Face);
            auto image = bytes ? Engine::DecodePng(*bytes) : std::nullopt;
            if (!image || image->Width() != 64) return -1;
            return static_cast<int>(image->GetPixel(63, 63).r * 255.0f + 0.5f) % modulo;
        }
        case SaveKind::Switches:
            Utilities::GameDataContainer::Init();
            constexpr int STATE_OF[2][2] = {{0, 3}, {1, 2}}; // [music][sound]
            return STATE_OF[Utilities::GameDataContainer::MusicOnOff() != 0]
                           [Utilities::GameDataContainer::SoundOnOff() != 0] %
                   modulo;
        }
        return -1;
    }

    void KillWhileSaving(SaveKind kind, int rounds, int modulo, std::mt19937& random) {
        int saved = 0; // saves finished over all rounds so far
        for (int round = 0; round < rounds; ++round) {
            int fds[2];
            ASSERT_EQ(::pipe(fds), 0);
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(fds[0]);
                Engine::Log::SetEchoToStderr(false);
                for (int k = saved + 1;; ++k) {
                    Save(kind, k);
                    if (::write(fds[1], "s", 1) != 1) ::_exit(2);
                }
            }
            ::close(fds[1]);
            // After the first save, somewhere inside one of the following ones.
            pollfd first{fds[0], POLLIN, 0};
            ASSERT_EQ(::poll(&first, 1, 20000), 1) << "round " << round;
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the saving child stopped by itself";
            char bytes[4096];
            for (ssize_t n; (n = ::read(fds[0], bytes, sizeof bytes)) > 0;) saved += static_cast<int>(n);
            ::close(fds[0]);
            const int found = ReadBack(kind, modulo);
            // The last finished save, or the one that was under way when the kill came.
            ASSERT_TRUE(found == saved % modulo || found == (saved + 1) % modulo)
                << "save kind " << static_cast<int>(kind) << ", round " << round << ": state " << found
                << " on disk after " << saved << " finished saves";
            if (found == (saved + 1) % modulo) ++saved; // it had finished but not yet told
        }
    }

    TempFolder m_Folder;
    std::string m_Store, m_Face;
    Character::CastCatalogues m_Cast;
    std::vector<CostumeDataList> m_Variants;
    std::vector<std::string> m_Signatures;
};

TEST_F(SaveKillTest, KilledWhileSavingCostumesFacesOrSwitchesTheNextStartReadsAWholeStateNoOlderThanTheLastSave) {
    std::mt19937 random(0xC0FFEE);
    KillWhileSaving(SaveKind::Costume, 340, 3, random);
    KillWhileSaving(SaveKind::Face, 340, 256, random);
    KillWhileSaving(SaveKind::Switches, 340, 4, random);
}

} // namespace
} // namespace Mooncap
