#include "character/CharacterData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/FileManager.h"
#include "core/SpriteCreator.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Png.h"
#include "engine/io/PreferencesStore.h"
#include "engine/render/Texture.h"
#include "support/TempFolder.h"

namespace Mooncap::Character {
namespace {
using Paint::MaskType;

// FaceWidth and FaceHeight are not set here; the test of the size check sets them itself.
CharacterFacePaintData Face(CharacterType type, std::string file) {
    CharacterFacePaintData f;
    f.CharacterType = type;
    f.FaceSlot = "face";
    f.FaceSlotKey = "face";
    f.FaceMaskSlot = "face_mask";
    f.FaceMaskSlotKey = "face_mask";
    f.PaintedSpriteFileName = std::move(file);
    return f;
}

class CharacterFacePaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Remembered because the data folder is global: TearDown gives it back, even after a
        // failed ASSERT. The path of a painted face is built from this folder, so it has to be set
        // before a face is requested.
        m_PreviousData = Engine::DataFolder::Path();
        Engine::DataFolder::Set(m_Folder.Path().string());
        m_File = (m_Folder.Path() / "prefs.json").string();
        Engine::PreferencesStore::Instance().Open(m_File);
        m_Data.m_CharacterPaintData.m_CharacterFacePaints =
            std::vector{Face(CharacterType::Pipkin, "PipkinFace"), Face(CharacterType::Frog, "FrogFace")};
    }
    void TearDown() override {
        Engine::PreferencesStore::Instance().Open(m_File + ".unused");
        Engine::DataFolder::Set(m_PreviousData);
    }
    // Gives the catalogue's own record, 0 for Pipkin and 1 for Frog, so that tests can inspect or
    // reset what is held in memory.
    CharacterFacePaintData& Record(size_t i) { return (*m_Data.m_CharacterPaintData.m_CharacterFacePaints)[i]; }

    TempFolder m_Folder;
    std::string m_PreviousData;
    std::string m_File;
    CharacterData m_Data;
};

// A stored -1 reads as None, and None in memory means the store is asked again. The later 38 is
// therefore picked up as FrogMask3, while the 40 after it is ignored because a mask is already
// held.
TEST_F(CharacterFacePaintTest, AStoredMaskOfMinusOneIsReadAgainAtTheNextRequest) {
    Engine::PreferencesStore& store = Engine::PreferencesStore::Instance();
    store.SetInt("FrogMask", -1);
    EXPECT_EQ(m_Data.GetFaceMask(CharacterType::Frog), MaskType::None);
    EXPECT_EQ(Record(1).FaceMask, MaskType::None);
    store.SetInt("FrogMask", 38);
    EXPECT_EQ(m_Data.GetFaceMask(CharacterType::Frog), MaskType::FrogMask3);
    // Once read, the value in memory is the answer.
    store.SetInt("FrogMask", 40);
    EXPECT_EQ(m_Data.GetFaceMask(CharacterType::Frog), MaskType::FrogMask3);
}

TEST_F(CharacterFacePaintTest, SetFaceMaskWritesTheKeyToDiskAtOnce) {
    m_Data.SetFaceMask(CharacterType::Pipkin, MaskType::PipkinMask2);
    EXPECT_EQ(m_Data.GetFaceMask(CharacterType::Pipkin), MaskType::PipkinMask2);
    // Opening the file again shows what was written without a separate Save call. The fallback of
    // -5 differs from the expected 2 and from the -1 that stands for no mask.
    ASSERT_TRUE(Engine::PreferencesStore::Instance().Open(m_File));
    EXPECT_EQ(Engine::PreferencesStore::Instance().GetInt("PipkinMask", -5), 2);
    Engine::LogCapture log;
    // This fixture has no Kitten record, so the setter has nothing to change and logs the failed
    // lookup.
    m_Data.SetFaceMask(CharacterType::Kitten, MaskType::KittenMask1);
    EXPECT_EQ(log.Count("SetFaceMask LookupFailure: found no record for Kitten"), 1u);
}

TEST_F(CharacterFacePaintTest, APaintedFaceIsReadFromItsFileAndKeptInMemory) {
    // The path is the data folder, the record's PaintedSpriteFileName and ".png".
    EXPECT_EQ(m_Data.GetPaintedFaceFilePath(CharacterType::Frog), (m_Folder.Path() / "FrogFace.png").string());
    Engine::LogCapture log;
    EXPECT_EQ(m_Data.GetPaintedHeadSprite(CharacterType::Frog), nullptr);
    EXPECT_EQ(m_Data.GetPaintedHeadSprite(CharacterType::Frog), nullptr);
    // No picture: the file is tried again, with the line, at every request.
    EXPECT_EQ(log.Count("Loading sprite from file path"), 2u);

    Engine::Image face(8, 6);
    ASSERT_TRUE(Engine::SavePngFile((m_Folder.Path() / "FrogFace.png").string(), face));
    log.Clear();
    // After this call the sprite sits in the record, so the request below must return the same
    // pointer. The count of 2 further down also shows that this request did not go to the file a
    // third time.
    m_Data.LoadAllPaintedData();
    const auto sprite = Record(1).PaintedCharacterSprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->PixelRect().width, 8);
    EXPECT_EQ(m_Data.GetPaintedHeadSprite(CharacterType::Frog), sprite);
    EXPECT_EQ(log.Count("Loading sprite from file path"), 2u); // Pipkin's missing face, then Frog's file

    // A sprite that is set takes the place of the one loaded from the file.
    auto other = FileIOManager::SpriteCreator::LoadSpriteFromTexture(&face);
    m_Data.SetPaintedHeadSprite(CharacterType::Frog, other);
    EXPECT_EQ(m_Data.GetPaintedHeadSprite(CharacterType::Frog), other);
}

// A saved face must be a PNG of the head's face picture's size. Anything else is refused with one line naming
// the file, the clean face is shown, and the file stays as it was until a new face is kept.
TEST_F(CharacterFacePaintTest, ASavedFaceThatIsNoPngOfTheFacePicturesSizeIsRefusedAndKept) {
    const std::string path = (m_Folder.Path() / "FrogFace.png").string();
    const auto good = Engine::EncodePng(Engine::Image(8, 6));
    ASSERT_TRUE(good);
    // A PNG header that declares 8192 x 8192 pixels, followed by junk: it must be refused before any pixel
    // memory is taken (eight such faces used to take gigabytes at start-up).
    std::vector<uint8_t> huge(good->begin(), good->begin() + 33);
    for (int at : {16, 20}) {
        huge[static_cast<size_t>(at)] = 0, huge[static_cast<size_t>(at) + 1] = 0;
        huge[static_cast<size_t>(at) + 2] = 0x20, huge[static_cast<size_t>(at) + 3] = 0;
    }
    huge.resize(4096, 0x55);
    struct Case {
        const char* what;
        std::optional<std::vector<uint8_t>> bytes; // none: no file
        const char* line;
    };
    const std::vector<Case> cases{
        {"missing", std::nullopt, "File not available on destination path"},
        {"truncated", std::vector<uint8_t>(good->begin(), good->begin() + static_cast<long>(good->size() / 2)),
         "is no usable PNG"},
        {"another size", *Engine::EncodePng(Engine::Image(1, 1)), "is 1x1 pixels, not the face picture's 8x6"},
        {"only its height wrong", *Engine::EncodePng(Engine::Image(8, 5)), "is 8x5 pixels, not the face picture's 8x6"},
        {"only its width wrong", *Engine::EncodePng(Engine::Image(9, 6)), "is 9x6 pixels, not the face picture's 8x6"},
        {"turned a quarter", *Engine::EncodePng(Engine::Image(6, 8)), "is 6x8 pixels, not the face picture's 8x6"},
        {"declared 8192 x 8192", huge, "is 8192x8192 pixels, not the face picture's 8x6"},
        {"not a PNG", std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}, "is no PNG file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        if (c.bytes) {
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(c.bytes->data()), static_cast<std::streamsize>(c.bytes->size()));
        }
        Record(1).PaintedCharacterSprite = nullptr;
        Record(1).FaceWidth = 8;
        Record(1).FaceHeight = 6;
        Record(1).EarlierFaceSizes = {{4, 3}}; // sizes neither this nor the face's are still refused
        Engine::LogCapture log;
        EXPECT_EQ(m_Data.GetPaintedHeadSprite(CharacterType::Frog), nullptr);
        EXPECT_EQ(log.Count(c.line), 1u);
        EXPECT_EQ(log.Count(path), 1u); // one line, naming the file
        // A face not painted yet is the normal first state, no warning; a damaged one is.
        const bool warned = std::ranges::any_of(
            log.Lines(), [](const Engine::LogCapture::Line& line) { return line.level != Engine::LogLevel::Info; });
        EXPECT_EQ(warned, c.bytes.has_value());
        EXPECT_EQ(std::filesystem::exists(path), c.bytes.has_value());
        if (c.bytes) {
            EXPECT_EQ(std::filesystem::file_size(path), c.bytes->size());
        }
    }

    // The right size is taken.
    ASSERT_TRUE(Engine::SavePngFile(path, Engine::Image(8, 6)));
    Record(1).PaintedCharacterSprite = nullptr;
    const auto sprite = m_Data.GetPaintedHeadSprite(CharacterType::Frog);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->PixelRect().width, 8);
}

// A face kept while the face picture was smaller is shown scaled up to today's size, with one info line; the file
// stays as it was until a new face is kept.
TEST_F(CharacterFacePaintTest, AFaceKeptAtAnEarlierSizeIsReadScaledUpToTheFacePicturesSize) {
    const std::string path = (m_Folder.Path() / "FrogFace.png").string();
    Engine::Image old(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) old.SetPixel(x, y, x < 2 ? Engine::Color{1, 0, 0, 1} : Engine::Color{0, 0, 1, 1});
    old.SetPixel(0, 0, Engine::Color::Clear()); // the face's transparent surround
    ASSERT_TRUE(Engine::SavePngFile(path, old));
    const auto size = std::filesystem::file_size(path);
    Record(1).FaceWidth = 8;
    Record(1).FaceHeight = 6;
    Record(1).EarlierFaceSizes = {{150, 120}, {4, 3}};
    Engine::LogCapture log;
    const auto sprite = m_Data.GetPaintedHeadSprite(CharacterType::Frog);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(log.Count("LoadSprite '" + path + "' is 4x3 pixels, an earlier face size: scaled to 8x6"), 1u);
    EXPECT_EQ(log.Lines().size(), 2u); // "Loading sprite from file path" and the scaling
    const Engine::Image& face = sprite->GetTexture()->Pixels();
    ASSERT_EQ(face.Width(), 8);
    ASSERT_EQ(face.Height(), 6);
    EXPECT_EQ(face.GetPixel(7, 5), (Engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(face.GetPixel(0, 5), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(face.GetPixel(0, 0).a, 0.0f);
    // Beside the transparent corner the red keeps its colour, fading out: no dark fringe.
    const Engine::Color edge = face.GetPixel(1, 0);
    EXPECT_EQ(edge.r, 1.0f);
    EXPECT_EQ(edge.g, 0.0f);
    EXPECT_NEAR(edge.a, 0.25f, 0.01f);
    EXPECT_EQ(std::filesystem::file_size(path), size);
}

TEST_F(CharacterFacePaintTest, FaceLookupsAnswerEmptyTextForAMissingCharacter) {
    Engine::LogCapture log;
    EXPECT_EQ(m_Data.GetCharacterFaceSlot(CharacterType::Frog), "face");
    EXPECT_EQ(m_Data.GetCharacterFaceMaskSlotKey(CharacterType::Frog), "face_mask");
    EXPECT_TRUE(log.Lines().empty());
    // Bodo has no face record. Texts come back empty and pointers null, and the path is empty too,
    // not a bare ".png" that could be taken for a file name.
    EXPECT_EQ(m_Data.GetCharacterFaceSlotKey(CharacterType::Bodo), "");
    EXPECT_EQ(m_Data.GetCharacterFaceMaskSlot(CharacterType::Bodo), "");
    EXPECT_EQ(m_Data.GetPaintedFaceFilePath(CharacterType::Bodo), "");
    EXPECT_EQ(m_Data.GetCharacterHeadObject(CharacterType::Bodo), nullptr);
    EXPECT_EQ(m_Data.GetPaintedHeadSprite(CharacterType::Bodo), nullptr);
    EXPECT_EQ(log.Count("GetCharacterFaceSlotKey LookupFailure"), 1u);
    EXPECT_EQ(log.Count("GetCharacterFaceMaskSlot LookupFailure"), 1u);
    EXPECT_EQ(log.Count("GetPaintedFaceFilePath LookupFailure"), 1u);
    EXPECT_EQ(log.Count("GetCharacterHeadObject LookupFailure"), 1u);
    // This label differs from the method called above: GetPaintedHeadSprite logs as
    // GetPaintedCharacterSprite.
    EXPECT_EQ(log.Count("GetPaintedCharacterSprite LookupFailure"), 1u);
}

} // namespace
} // namespace Mooncap::Character

namespace Mooncap::Character {
namespace {

// With no data folder the game runs with nothing saved: no painted face is looked for or written, the
// store writes nothing, and the working folder stays untouched.
TEST_F(CharacterFacePaintTest, WithoutADataFolderNothingIsReadOrWrittenInTheWorkingFolder) {
    TempFolder working;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(working.Path());
    // With an empty data folder, a path built by plain joining would be "PipkinFace.png" and would
    // find this file in the current folder.
    std::ofstream(working.Path() / "PipkinFace.png") << "not a picture"; // a stray file of the same name
    Engine::DataFolder::Set("");
    Engine::PreferencesStore& store = Engine::PreferencesStore::Instance();
    store.Open(""); // as when no data folder could be resolved
    // Starts after the store is opened, so the counts below cover just the calls that follow.
    Engine::LogCapture log;

    EXPECT_EQ(Record(0).GetPaintedSpriteFilePath(), "");
    EXPECT_EQ(Record(0).GetPaintedFaceSprite(), nullptr);
    const std::vector<uint8_t> bytes{1, 2, 3};
    EXPECT_FALSE(FileIOManager::FileManager::WriteFile(Record(0).GetPaintedSpriteFilePath(), bytes));
    // A bare file name is refused as well as an empty path, since it would land in the current
    // folder.
    EXPECT_FALSE(FileIOManager::FileManager::WriteFile("FrogFace.png", bytes));
    // SetFaceMask saves at once, so these two calls and the Save below make three attempts that
    // share one log line.
    Record(1).SetFaceMask(MaskType::FrogMask3);
    Record(1).SetFaceMask(MaskType::FrogMask3);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count("Preferences not saved"), 1u) << "one line, not one per save";
    EXPECT_EQ(log.Count("File not available"), 0u) << "no face was looked for";

    // Lists what is in the working folder; one more name than the stray picture would mean that
    // something was written there.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(working.Path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"PipkinFace.png"});
    // The current folder belongs to the whole process, so later tests would otherwise start in
    // this temporary one.
    std::filesystem::current_path(previous);
}

} // namespace
} // namespace Mooncap::Character
