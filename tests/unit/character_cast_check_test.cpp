/*
 * Runs the cast checker against a private copy of the built assets and matches its findings as
 * text. A case damages one or more JSON files in the copy, through Edit or by overwriting them,
 * and then calls Check, which flattens the reported problems into lines. The undamaged copy must
 * give no text at all, so whatever a damage case matches comes from its own damage. The assets
 * must have been built beforehand, or SetUp stops the case before its body runs.
 */
#include "character/CastAssetCheck.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/TempFolder.h"

namespace Mooncap::Character {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Joins each problem as "file | name | what". The separators are part of what the cases match:
// "Kitten | has 0 records" spans the name and the finding. No problems give an empty string.
std::string Problems(const std::vector<Helper::AssetProblem>& problems) {
    std::string text;
    for (const auto& p : problems) text += p.file + " | " + p.name + " | " + p.what + "\n";
    return text;
}

// A copy of the built cast (catalogues, rigs and their pictures) that a case may break.
class CastCheckTest : public ::testing::Test {
protected:
    // The edits go to the copy, so the build output stays whole for the other tests that read it.
    void SetUp() override {
        const fs::path built = fs::path(MOONCAP_TEST_BINARY_DIR) / "src/assets";
        ASSERT_TRUE(fs::is_directory(built / "rigs/characters"))
            << "no built cast in " << built << " (the build makes them)";
        for (const char* part : {"data", "rigs", "art/characters", "art/paint"}) {
            // The recursive copy makes the last folder of its target but not missing parents, and
            // "art/characters" needs "art" first.
            fs::create_directories(Root() / part);
            fs::copy(built / part, Root() / part, fs::copy_options::recursive);
        }
    }
    const fs::path& Root() const { return m_Folder.Path(); }
    // An ASSERT that fails inside `change` leaves only that lambda; the document is still written
    // back and the case goes on to its own expectations.
    void Edit(const char* file, const std::function<void(json&)>& change) {
        json document;
        // The reading stream is a temporary that closes at the end of this statement, before the
        // same file is opened for writing and emptied.
        std::ifstream(Root() / file) >> document;
        change(document);
        std::ofstream(Root() / file) << document.dump(1);
    }
    // A rig is loaded once per path and run, so a case must damage cast.json before its first call
    // here.
    std::string Check() { return Problems(CheckCastAssets(Root().string())); }

    TempFolder m_Folder;
};

TEST_F(CastCheckTest, TheBuiltCastKeepsEveryInvariant) { EXPECT_EQ(Check(), ""); }

TEST_F(CastCheckTest, DoubledAndMissingRecordsAreReported) {
    Edit("data/characters/characters.json", [](json& d) {
        // The copy goes to the end, so indices 0 to 2 used further down still mean the original
        // records.
        d["DressupDatas"].push_back(d["DressupDatas"][0]);
        d["CharacterSelectionData"].erase(7); // no Kitten
        // One record erased and one added leave the list at its old length. Only a count per
        // character shows the fault: two for Pipkin, none for Kitten.
        d["CharacterSelectionData"].push_back(d["CharacterSelectionData"][0]);
        d["CharacterFacePaints"][1]["PaintedSpriteFileName"] = d["CharacterFacePaints"][0]["PaintedSpriteFileName"];
        d["DressupDatas"][2]["CurrentCostumeDatas"].erase(6); // Tobble's hat slot
    });
    const std::string problems = Check();
    EXPECT_THAT(problems, ::testing::HasSubstr("DressupDatas Pipkin | has 2 records, expected exactly one"));
    EXPECT_THAT(problems, ::testing::HasSubstr("CharacterSelectionData Pipkin | has 2 records"));
    EXPECT_THAT(problems, ::testing::HasSubstr("CharacterSelectionData Kitten | has 0 records"));
    EXPECT_THAT(problems, ::testing::HasSubstr("Mabble PaintedSpriteFileName | is empty or another character's"));
    EXPECT_THAT(problems, ::testing::HasSubstr("Tobble CurrentCostumeDatas Hat | has 0 slots"));
}

TEST_F(CastCheckTest, NamesTheRigDoesNotHaveAreReported) {
    Edit("data/characters/characters.json", [](json& d) {
        // The misspelt names are all valid texts, so the catalogue still loads; they fail only
        // when looked up in the rig.
        d["DressupDatas"][5]["AllCostumesData"][0]["SkinToWearType"] = "Pumpkin_Hta";
        d["DressupDatas"][5]["AllCostumesData"][0]["HideSlots"] = {"hiar"};
        d["CharacterFacePaints"][3]["FaceSlotKey"] = "fase";
    });
    Edit("rigs/characters/cast.json", [](json& rig) {
        auto& animations = rig["animations"];
        // Erasing moves the next entry into position i, which ++i then skips. That is enough for a
        // name that occurs once, and the size is read again each round, so i stays in range.
        for (size_t i = 0; i < animations.size(); ++i)
            if (animations[i]["name"] == "Wow") animations.erase(i);
    });
    const std::string problems = Check();
    EXPECT_THAT(problems, ::testing::HasSubstr("names the skin \"Pumpkin_Hta\", which the rig does not have"));
    EXPECT_THAT(problems, ::testing::HasSubstr("hides the slot \"hiar\""));
    EXPECT_THAT(problems, ::testing::HasSubstr("Quenby face | the head skin \"Quenby_Head\" has no picture \"fase\""));
    EXPECT_THAT(problems, ::testing::HasSubstr("Wow | animation is missing"));
}

TEST_F(CastCheckTest, DressUpTemplatesWithoutABodyPartOrARemovingPlaceAreReported) {
    Edit("data/characters/templates.json", [](json& d) {
        auto& pipkin = d["Templates"][0];
        // The edits below go by position 0; this stops them from cutting up another character's
        // template if the order changes.
        ASSERT_EQ(pipkin["Name"], "PipkinCharacter");
        auto& parts = pipkin["BodyParts"];
        for (size_t i = 0; i < parts.size(); ++i)
            if (parts[i]["Type"] == "Hat") parts.erase(i);
        auto& places = pipkin["RemovingPlaces"];
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i]["Type"] == "Bottom") places.erase(i);
    });
    const std::string problems = Check();
    EXPECT_THAT(problems,
                ::testing::HasSubstr("Pipkin template PipkinCharacter | needs exactly one body part of type Hat"));
    EXPECT_THAT(problems, ::testing::HasSubstr("Pipkin template PipkinCharacter | has no removing place Bottom"));
}

TEST_F(CastCheckTest, PaletteAndMaskRulesAreReported) {
    Edit("data/paint/paint.json", [](json& d) {
        // White moves from index 0 to 1. The next line makes index 2 white too, so the list both
        // starts with the wrong colour and holds ColorWhite twice, at 1 and 2.
        std::swap(d["m_Colors"][0], d["m_Colors"][1]);
        d["m_Colors"][2]["ColorType"] = "ColorWhite";
        // A name is replaced, not removed: Frog's list keeps its seven entries, so the check has
        // to compare the names and not just the count.
        d["m_Masks"][5]["FaceMaskDatas"][0]["MaskType"] = "PipkinMask1"; // one of Pipkin's in Frog's list
    });
    const std::string problems = Check();
    EXPECT_THAT(problems, ::testing::HasSubstr("m_Colors[0] | is not ColorWhite"));
    EXPECT_THAT(problems, ::testing::HasSubstr("m_Colors ColorWhite | is listed twice"));
    EXPECT_THAT(problems, ::testing::HasSubstr("Frog FaceMaskDatas | are not exactly FrogMask1 to FrogMask7"));
}

TEST_F(CastCheckTest, AMalformedCatalogueNamesTheFileThePlaceAndWhatWasExpected) {
    // The number becomes a text, which is still valid JSON. The reported place counts from 0, so
    // the second record is DressupDatas[1].
    Edit("data/characters/characters.json", [](json& d) { d["DressupDatas"][1]["CharacterScale"] = "big"; });
    EXPECT_THAT(Check(),
                ::testing::HasSubstr(": DressupDatas[1].CharacterScale: expected a number, found \"big\"; not loaded"));
}

TEST_F(CastCheckTest, DeeplyNestedCastFilesAreRefusedByTheirLoaders) {
    // The brackets are never closed, so each text is broken JSON as well; the depth message must
    // win over a complaint about the missing end.
    const std::string brackets(300000, '[');
    const struct {
        const char* file;
        std::string text;
    } cases[] = {
        // First: rigs are loaded once per path and run.
        {"rigs/characters/cast.json", R"({"bones": [{"name": "root", "x": )" + brackets},
        {"data/characters/characters.json", R"({"DressupDatas": )" + brackets},
        {"data/characters/templates.json", brackets},
        {"data/characters/animations.json", R"({"Characters": [{"CharacterType": )" + brackets},
        {"data/paint/paint.json", R"({"m_Colors": )" + brackets},
    };
    for (const auto& c : cases) {
        const fs::path path = Root() / c.file;
        std::string kept;
        {
            // Read as binary so that the same bytes go back, and in its own block so that the
            // stream is closed before the file is overwritten.
            std::ifstream in(path, std::ios::binary);
            kept.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        std::ofstream(path, std::ios::binary) << c.text;
        EXPECT_THAT(Check(), ::testing::HasSubstr("levels of nested lists and objects")) << c.file;
        // Putting the file back leaves one damaged file on disk at a time.
        std::ofstream(path, std::ios::binary) << kept;
    }
}

} // namespace
} // namespace Mooncap::Character
