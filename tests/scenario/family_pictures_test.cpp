/*
 * Tests saving the family pictures into a temporary folder, both through SaveFamilyPictures in one
 * call and through FamilyPicturesJob one step at a time. The fixture points the engine at an asset
 * folder and sets small picture sizes, and each test then compares the returned result with what
 * is really on disk. Asset path and cast catalogues are shared beyond a single test, so the
 * fixture resets both around each one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "character/CastCatalogues.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/Png.h"
#include "parents/FamilyPictures.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Mooncap::ParentSection::FamilyPicturesJob;
using Mooncap::ParentSection::FamilyPicturesMessage;
using Mooncap::ParentSection::FamilyPicturesSettings;
using Mooncap::ParentSection::SaveFamilyPictures;

// Lists folders as well as files, at every depth, but not the starting folder itself. That folder
// must exist, or the iterator throws.
std::set<std::string> FilesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) names.insert(entry.path().string());
    return names;
}

// A parent pressing "Save pictures" more than once, and on a folder that cannot take them.
class FamilyPicturesTest : public EngineFixture {
protected:
    // The old asset path is read before it is replaced, so TearDown can put it back. The
    // catalogues are forgotten after the switch, so none loaded earlier from another folder is
    // reused.
    void SetUp() override {
        EngineFixture::SetUp();
        m_PreviousAssets = Engine::AssetFolder::Path();
        const std::string built = std::string(MOONCAP_TEST_BINARY_DIR) + "/src/assets";
        Engine::AssetFolder::Set(fs::exists(built) ? built : std::string(MOONCAP_SOURCE_ASSETS_DIR));
        Mooncap::Character::ForgetSharedCastCatalogues();
        // Small pictures: the drawing is the same at any size.
        m_Settings.lineUpWidth = 384, m_Settings.lineUpHeight = 216;
        m_Settings.portraitWidth = 120, m_Settings.portraitHeight = 150;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Mooncap::Character::ForgetSharedCastCatalogues();
        Engine::AssetFolder::Set(m_PreviousAssets);
    }

    TempFolder m_Pictures;
    FamilyPicturesSettings m_Settings;
    std::string m_PreviousAssets;
};

TEST_F(FamilyPicturesTest, EverySaveKeepsTheEarlierPictures) {
    const auto first = SaveFamilyPictures(m_Settings, m_Pictures.Path().string());
    ASSERT_TRUE(first.saved) << first.problem;
    ASSERT_EQ(first.files.size(), 9u);
    const auto kept = Engine::LoadPngFile(first.files.front());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Width(), 384);
    EXPECT_EQ(kept->Height(), 216);

    const auto second = SaveFamilyPictures(m_Settings, m_Pictures.Path().string()); // mostly within the same second
    ASSERT_TRUE(second.saved) << second.problem;
    // A set drops duplicates, so a second save that reused even one name would give fewer than 18.
    std::set<std::string> all(first.files.begin(), first.files.end());
    all.insert(second.files.begin(), second.files.end());
    EXPECT_EQ(all.size(), 18u);
    EXPECT_EQ(FilesIn(m_Pictures.Path()).size(), 18u + 1u); // and the "Mooncap Halloween" folder
    // Reads the first file again, to show the second save left its picture unchanged.
    EXPECT_EQ(Engine::LoadPngFile(first.files.front()), kept);
    EXPECT_NE(FamilyPicturesMessage(second).find(m_Pictures.Path().string() + "/Mooncap Halloween"), std::string::npos);
}

// The button saves one step a frame: no frame draws and compresses all nine pictures, and a parent who
// leaves while they are being drawn finds nothing half saved.
TEST_F(FamilyPicturesTest, ASaveGoesInStepsAndWritesNothingUntilEveryPictureIsDrawn) {
    const fs::path folder = m_Pictures.Path() / "Mooncap Halloween";
    {
        FamilyPicturesJob left(m_Settings, m_Pictures.Path().string());
        // Four steps stop short of the nine or more that drawing takes, so the job is destroyed at
        // the closing brace with pictures still undrawn.
        for (int step = 0; step < 4; ++step) ASSERT_TRUE(left.Step());
        EXPECT_TRUE(left.StillDrawing());
    }
    EXPECT_FALSE(fs::exists(folder));

    FamilyPicturesJob job(m_Settings, m_Pictures.Path().string());
    int drawingSteps = 0;
    while (job.StillDrawing() && job.Step()) {
        ++drawingSteps;
        // The step that finishes the drawing also ends this loop, so the folder is checked only
        // while drawing remains.
        if (job.StillDrawing()) {
            EXPECT_FALSE(fs::exists(folder)) << "after step " << drawingSteps;
        }
    }
    EXPECT_GE(drawingSteps, 9); // the garden, then each of the eight characters
    size_t written = 0;
    // The call that returns false is not counted here, so the total of nine is checked separately
    // below.
    while (job.Step()) {
        EXPECT_EQ(job.Result().files.size(), ++written); // one file a step
    }
    ASSERT_TRUE(job.Result().saved) << job.Result().problem;
    EXPECT_EQ(job.Result().files.size(), 9u);
    EXPECT_EQ(FilesIn(folder).size(), 9u);
}

TEST_F(FamilyPicturesTest, AFolderThatCannotBeMadeWritesNothingAndSaysWhy) {
    // An ordinary file stands where the parent folder should be, so no subfolder can be created
    // under it.
    const fs::path file = m_Pictures.Path() / "taken";
    { std::ofstream(file) << "a file"; }
    const auto result = SaveFamilyPictures(m_Settings, file.string());
    EXPECT_FALSE(result.saved);
    EXPECT_TRUE(result.files.empty());
    EXPECT_NE(result.problem.find("could not be made"), std::string::npos) << result.problem;
    EXPECT_EQ(FilesIn(m_Pictures.Path()), std::set<std::string>{file.string()});
    // Searching backwards from position 0 can match only at the start, so this tests the message's
    // opening words.
    EXPECT_EQ(FamilyPicturesMessage(result).rfind("Sorry, the pictures could not be saved", 0), 0u);
}

} // namespace
