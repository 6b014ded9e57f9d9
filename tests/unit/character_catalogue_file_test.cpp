/*
 * Loads small catalogue texts from a temporary folder and checks the objects they become, or the
 * null result and log line when they are refused. A character catalogue refers to templates by
 * name, so the fixture loads two of those first and hands them to each load. The malformed cases
 * are made by replacing one piece of a valid base text, so each differs from loadable input in one
 * spot. The paint catalogue is tested in the same way, with a picture reader that counts its
 * calls.
 */
#include "character/CharacterCatalogueFile.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "paint/catalogue/PaintCatalogueFile.h"
#include "support/TempFolder.h"

namespace Mooncap::Character {
namespace {
namespace fs = std::filesystem;

class CatalogueFileTest : public ::testing::Test {
protected:
    // No rigs/none.json is written to the folder. The templates can still be found by name, which
    // is all these tests need of them.
    void SetUp() override {
        Write("templates.json", R"({"Templates": [{"Name": "FrogCharacter", "Rig": "rigs/none.json"},
                                                  {"Name": "FrogHead", "Rig": "rigs/none.json"}]})");
        m_Templates = CharacterTemplates::Load(File("templates.json"), m_Folder.Path().string());
    }
    std::string File(const std::string& name) const { return (m_Folder.Path() / name).string(); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(m_Folder.Path() / name) << text; }
    // Overwrites characters.json, so a test can load several texts in turn. The picture reader
    // answers null for whatever it is asked. The result is null when the file is refused.
    std::shared_ptr<CharacterData> Load(const std::string& text) {
        Write("characters.json", text);
        return LoadCharacterDataFile(File("characters.json"), m_Templates, [](const std::string&) { return nullptr; });
    }

    TempFolder m_Folder;
    CharacterTemplates m_Templates;
};

// The `from` texts of the malformed cases must occur in this text letter for letter, spaces
// included, so a change here may need one there. It has no CharacterScale and no
// CharacterSelectionData on purpose: the loading test checks what their absence gives.
constexpr const char* FROG = R"({"DressupDatas": [{"CharacterType": "Frog", "CharacterTemplate": "FrogCharacter",
  "CharacterHeadSkin": "Frog_Head", "CharacterBodySkin": "Frog_Body", "InnerCostumesData": [],
  "AllCostumesData": [{"MainCostumeType": "Pumpkin", "SubCostumeType": "Hat", "RemovingPlaceType": "Top",
     "SkinToWearType": "Pumpkin_Hat", "IsOnHanger": true, "HideSlots": ["hair"], "RemoveSubCostumeParts": ["Hoodie"],
     "AddSubCostumeParts": []}],
  "DefaultCostumeData": [], "CurrentCostumeDatas": []}],
  "CharacterFacePaints": [{"CharacterType": "Frog", "HeadObject": "FrogHead", "FaceSlot": "face",
     "FaceSlotKey": "face", "PaintedSpriteFileName": "FrogPaintedFace", "EarlierFaceSizes": [[150, 120]],
     "FaceMaskSlot": "face_mask", "FaceMaskSlotKey": "face_mask"}]})";

TEST_F(CatalogueFileTest, AFileLoadsIntoTheClassesWithTemplatesAsPrefabs) {
    const auto data = Load(FROG);
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->GetCharacterScale(CharacterType::Frog), 1.0f); // a new record's scale
    const auto hat = data->GetCostumeData(CharacterType::Frog, CostumeType::Pumpkin, CostumePartType::Hat);
    ASSERT_NE(hat, nullptr);
    // Names such as "Top" and "Hoodie" arrive as enum values, while the slot names in HideSlots
    // stay plain text.
    EXPECT_EQ(hat->RemovingPlaceType, CostumeRemovingPlaceType::Top);
    EXPECT_TRUE(hat->IsOnHanger);
    EXPECT_EQ(hat->HideSlots.Items(), std::vector<std::string>{"hair"});
    EXPECT_EQ(hat->RemoveSubCostumeParts.Items(), std::vector{CostumePartType::Hoodie});
    ASSERT_NE(data->GetCharacter(CharacterType::Frog), nullptr);
    EXPECT_EQ(data->GetCharacter(CharacterType::Frog)->name, "FrogCharacter");
    // "FrogHead" is the HeadObject text, resolved to the template of that name; the case with
    // "FrogHat" shows that an unknown name refuses the whole file.
    EXPECT_EQ(data->GetCharacterHeadObject(CharacterType::Frog)->name, "FrogHead");
    EXPECT_EQ(data->GetCharacterSelectionDatas(), nullptr); // no such list in the file
    ASSERT_NE(data->GetCharacterFaces(), nullptr);
    EXPECT_EQ(data->GetCharacterFaces()->front().EarlierFaceSizes, (std::vector<std::array<int, 2>>{{150, 120}}));
}

TEST_F(CatalogueFileTest, AMalformedFileNamesThePlaceAndWhatWasExpectedAndLoadsNothing) {
    // The first occurrence of `from` in the base text becomes `to`. `line` is the start of the
    // expected message after the file position, and an empty `line` marks an edit that must still
    // load.
    struct Case {
        std::string from, to, line;
    };
    // Places count from 0 and go as deep as the fault. [[150]] has the wrong length, so the pair
    // EarlierFaceSizes[0] is named; [[0, 120]] has a bad width, named as [0][0]; [[150, 1e9]] has
    // a bad height, named as [0][1].
    const std::vector<Case> cases{
        {R"("SubCostumeType": "Hat")", R"("SubCostumeType": "Cap")",
         "DressupDatas[0].AllCostumesData[0].SubCostumeType: expected a CostumePartType name, not \"Cap\""},
        {R"("IsOnHanger": true)", R"("IsOnHanger": 1)",
         "DressupDatas[0].AllCostumesData[0].IsOnHanger: expected true or false"},
        // Nested brackets are refused before anything walks into them.
        {R"("IsOnHanger": true)", R"("IsOnHanger": )" + std::string(300000, '[') + std::string(300000, ']'),
         "expected at most 64 levels of nested lists and objects"},
        {R"({"DressupDatas")", std::string(300000, '{') + R"({"DressupDatas")", "expected at most 64 levels of nested"},
        {R"("HeadObject": "FrogHead")", R"("HeadObject": "FrogHat")",
         "CharacterFacePaints[0].HeadObject: expected the name of a template"},
        {R"("SkinToWearType": "Pumpkin_Hat", )", "",
         "DressupDatas[0].AllCostumesData[0].SkinToWearType: expected a value (it is missing)"},
        {R"("HideSlots": ["hair"])", R"("HideSlots": "hair")",
         "DressupDatas[0].AllCostumesData[0].HideSlots: expected a list of texts"},
        {"[[150, 120]]", "[[150]]", "CharacterFacePaints[0].EarlierFaceSizes[0]: expected [width, height]"},
        {"[[150, 120]]", "[[0, 120]]", "CharacterFacePaints[0].EarlierFaceSizes[0][0]: expected"},
        {"[[150, 120]]", "[[150, 1e9]]", "CharacterFacePaints[0].EarlierFaceSizes[0][1]: expected"},
        {R"({"DressupDatas")", R"({"DressupDatas" )", ""}, // still valid JSON: loads
        {R"(}]})", R"(}])", "expected valid JSON"},
    };
    for (const Case& c : cases) {
        std::string text = FROG;
        // If `from` no longer occurs, find gives npos and replace throws std::out_of_range, so an
        // outdated case fails loudly instead of testing the unchanged text.
        text.replace(text.find(c.from), c.from.size(), c.to);
        // Made anew for each case and before the load, so the count below covers this load alone.
        Engine::LogCapture log;
        const auto data = Load(text);
        if (c.line.empty()) {
            EXPECT_NE(data, nullptr) << c.to;
            continue;
        }
        EXPECT_EQ(data, nullptr) << c.line;
        // Fatal, because the checks below read Lines()[0].
        ASSERT_EQ(log.Lines().size(), 1u) << c.line;
        // "Data file <path>:<line>:<column>: <place>: expected <what>; not loaded"
        EXPECT_THAT(log.Lines()[0].text,
                    ::testing::MatchesRegex("Data file " + File("characters.json") + ":[0-9]+:[0-9]+: .*"));
        // The leading ": " ties the match to the start of the place, so a longer path that merely
        // ends in the same words does not pass.
        EXPECT_THAT(log.Lines()[0].text, ::testing::HasSubstr(": " + c.line));
        EXPECT_THAT(log.Lines()[0].text, ::testing::EndsWith("; not loaded"));
    }
}

TEST_F(CatalogueFileTest, ThePaintFileReadsColoursAndSharesOnePictureBetweenItems) {
    // Both colours name the same picture, so the reader must run once for the two of them. The
    // first has no Color and comes out white. The second ends in the alpha byte 80, hexadecimal
    // for 128, hence 128/255 or about 0.5.
    Write("paint.json", R"({"m_Colors": [{"ColorType": "ColorWhite", "ColorSprite": "art/brush.png"},
                                         {"ColorType": "ColorRed", "ColorSprite": "art/brush.png", "Color": "FF000080"}]})");
    int reads = 0;
    const auto paint = Paint::LoadPaintDataFile(File("paint.json"), [&](const std::string&) {
        ++reads;
        return Engine::Sprite::Create(Engine::Texture::FromImage(Engine::Image(2, 2)));
    });
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(paint->GetColorData(Paint::ColorName::ColorWhite)->GetColor(), Engine::Color::White());
    const Engine::Color red = paint->GetColorData(Paint::ColorName::ColorRed)->GetColor();
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_NEAR(red.a, 128.0f / 255, 1e-6);
    // A list that is absent from the file is null, not an empty list.
    EXPECT_EQ(paint->GetAllGlitters(), nullptr);

    Write("paint.json",
          R"({"m_Colors": [{"ColorType": "ColorWhite", "ColorSprite": "art/brush.png", "Color": "white"}]})");
    Engine::LogCapture log;
    // This file is to be refused, so no picture reader is given.
    EXPECT_EQ(Paint::LoadPaintDataFile(File("paint.json"), nullptr), nullptr);
    // Line and column count from 1. Column 84 is the opening quote of "white", so the position
    // points at the offending value and not at its key.
    EXPECT_TRUE(log.Contains("paint.json:1:84: m_Colors[0].Color: expected a colour \"RRGGBB\" or \"RRGGBBAA\""));

    // Three levels are open before the run of brackets, which starts at column 29 as level 4.
    // Level 64 is then at column 89, and the refusal names column 90, the first bracket too many.
    Write("paint.json", R"({"m_Stamps": [{"StampType": )" + std::string(300000, '[') + "]}");
    EXPECT_EQ(Paint::LoadPaintDataFile(File("paint.json"), nullptr), nullptr);
    EXPECT_TRUE(log.Contains("paint.json:1:90: expected at most 64 levels of nested lists and objects; not loaded"));
}

} // namespace
} // namespace Mooncap::Character
