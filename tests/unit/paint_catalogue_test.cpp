/*
 * Checks lookups in the paint catalogue: face masks by character and mask, and colours, glitters
 * and stamps by key. The fixture fills the catalogue with sound records next to deliberately
 * doubled, empty and sprite-less ones. A lookup succeeds when exactly one record matches;
 * otherwise it answers null and logs a line. The tests pin the text of those lines, including
 * prefixes that differ from the name of the method called.
 */
#include "paint/catalogue/PaintData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Image.h"

namespace Mooncap::Paint {
namespace {
using Character::CharacterType;

// A new sprite on a new texture per call, so comparing pointers tells one record's picture from
// another's.
std::shared_ptr<Engine::Sprite> Picture() {
    return Engine::Sprite::Create(Engine::Texture::FromImage(Engine::Image(4, 4)));
}

CharacterFaceMaskData Masks(CharacterType type, std::vector<MaskType> masks) {
    CharacterFaceMaskData entry;
    entry.CharacterType = type;
    // The list is optional and is created even when no masks follow, so an entry can have an empty
    // list rather than a missing one.
    entry.FaceMaskDatas.emplace();
    for (MaskType m : masks) entry.FaceMaskDatas->push_back({m, Picture(), Picture()});
    return entry;
}

class PaintCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Pipkin is the sound entry. Frog lists the same mask twice, so it fails at the mask
        // level; Kitten has two entries, so it fails at the character level.
        m_Data.m_Masks = std::vector{Masks(CharacterType::Pipkin, {MaskType::PipkinMask1, MaskType::PipkinMask2}),
                                     Masks(CharacterType::Frog, {MaskType::FrogMask1, MaskType::FrogMask1}),
                                     Masks(CharacterType::Kitten, {}), Masks(CharacterType::Kitten, {})};
        // Red is doubled with different tints, and black has a record but no sprite. Tests rely on
        // both, and on white being first.
        m_Data.m_Colors = std::vector<ColorData>{{ColorName::ColorWhite, Picture(), Engine::Color::White()},
                                                 {ColorName::ColorRed, Picture(), {1, 0, 0, 1}},
                                                 {ColorName::ColorRed, Picture(), {0.8f, 0, 0, 1}},
                                                 {ColorName::ColorBlack, nullptr, {0, 0, 0, 1}}};
        m_Data.m_Glitters = std::vector<GlitterData>{{GlitterType::Glitter1, Picture(), Picture()}};
        m_Data.m_Stamps = std::vector<StampData>{{StampType::Ghost, Picture()}};
    }
    PaintData m_Data;
};

TEST_F(PaintCatalogueTest, ACharacterWithoutAMaskGetsNoSpriteAndTheOrdinaryLine) {
    Engine::LogCapture log;
    EXPECT_NE(m_Data.GetFaceMaskSprite(CharacterType::Pipkin, MaskType::PipkinMask2), nullptr);
    // A successful lookup logs nothing, so the single line counted below belongs to the None
    // request.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(m_Data.GetFaceMaskSprite(CharacterType::Pipkin, MaskType::None), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "GetFaceMaskSprite Pipkin None found no record for mask None");
}

TEST_F(PaintCatalogueTest, MaskLookupsFailAtTheLevelThatFails) {
    Engine::LogCapture log;
    EXPECT_EQ(m_Data.GetFaceMaskData(CharacterType::Frog, MaskType::FrogMask1), nullptr); // listed twice
    EXPECT_EQ(m_Data.GetFaceMaskTexture(CharacterType::Mabble, MaskType::MabbleMask1), nullptr);
    // Kitten fails because it is listed twice. Its empty mask lists are not reached, as the logged
    // line shows by naming the character and not the mask.
    EXPECT_EQ(m_Data.GetFaceMaskSprite(CharacterType::Kitten, MaskType::KittenMask1), nullptr);
    EXPECT_EQ(m_Data.GetAllFaceMask(CharacterType::Bodo), nullptr);
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Lines()[0].text, "GetFaceMaskData LookupFailure: found 2 records for mask FrogMask1");
    EXPECT_EQ(log.Lines()[1].text, "GetFaceMaskTexture LookupFailure: found no record for Mabble");
    EXPECT_EQ(log.Lines()[2].text, "GetFaceMaskSprite LookupFailure: found 2 records for Kitten");
    // This text says GetAllFaceMasks and lacks the LookupFailure part that the other three lines
    // have. The comparison is exact, so both details matter.
    EXPECT_EQ(log.Lines()[3].text, "GetAllFaceMasks found no record for Bodo");
    const auto* pipkin = m_Data.GetAllFaceMask(CharacterType::Pipkin);
    ASSERT_NE(pipkin, nullptr);
    EXPECT_EQ(pipkin, m_Data.m_Masks->front().GetAllMask()); // the list itself, not a copy
    // The texture is the one belonging to the record's FaceMaskSprite, compared by identity.
    EXPECT_EQ(m_Data.GetFaceMaskTexture(CharacterType::Pipkin, MaskType::PipkinMask1),
              (*pipkin)[0].FaceMaskSprite->GetTexture());
}

TEST_F(PaintCatalogueTest, ADoubledColourCannotBeFoundAtAll) {
    Engine::LogCapture log;
    // With two candidates neither is picked, so the caller gets null instead of whichever comes
    // first.
    EXPECT_EQ(m_Data.GetColorData(ColorName::ColorRed), nullptr);
    EXPECT_EQ(m_Data.GetColorTexture(ColorName::ColorRed), nullptr);
    EXPECT_EQ(m_Data.GetColorSprite(ColorName::ColorRed), nullptr);
    EXPECT_EQ(log.Count("GetColorData LookupFailure: found 2 records for ColorRed"), 1u);
    // The sprite lookup logs under the texture lookup's name, so the two calls together make two
    // of these lines.
    EXPECT_EQ(log.Count("GetColorTexture LookupFailure: found 2 records for ColorRed"), 2u);
    // The answer points into the stored list, so it is valid just as long as that list is not
    // changed.
    EXPECT_EQ(m_Data.GetColorData(ColorName::ColorWhite), &m_Data.m_Colors->front());
}

TEST_F(PaintCatalogueTest, NoneKeysAndMissingSpritesAnswerEmptyWithTheirOwnPrefix) {
    // Pairs a lookup that must come back empty with the start of the line it logs. Glitter lookups
    // log under the colour names, and a stamp texture under "Get Brush Color ".
    struct Case {
        const char* prefix;
        std::function<bool()> lookupIsEmpty;
    };
    const std::vector<Case> cases{
        {"GetColorData ", [&] { return !m_Data.GetColorData(ColorName::None); }},
        {"GetColorTexture ", [&] { return !m_Data.GetColorTexture(ColorName::ColorBlack); }}, // record without sprite
        {"GetColorData ", [&] { return !m_Data.GetGlitterData(GlitterType::None); }},
        {"GetColorTexture ", [&] { return !m_Data.GetGlitterSprite(GlitterType::Glitter2); }},
        {"GetColorTexture ", [&] { return !m_Data.GetGlitterTexture(GlitterType::None); }},
        {"GetStampData ", [&] { return !m_Data.GetStampData(StampType::None); }},
        {"Get Brush Color ", [&] { return !m_Data.GetStampTexture(StampType::Moon); }},
    };
    for (const Case& c : cases) {
        Engine::LogCapture log;
        EXPECT_TRUE(c.lookupIsEmpty()) << c.prefix;
        // ASSERT, because the next line reads the first entry and would run past the end if
        // nothing had been logged.
        ASSERT_EQ(log.Lines().size(), 1u) << c.prefix;
        EXPECT_THAT(log.Lines()[0].text, ::testing::StartsWith(c.prefix));
    }
    EXPECT_NE(m_Data.GetStampTexture(StampType::Ghost), nullptr);
    EXPECT_NE(m_Data.GetGlitterTexture(GlitterType::Glitter1), nullptr);
}

TEST_F(PaintCatalogueTest, GlitterIsNeverTinted) {
    GlitterData glitter;
    // Holds for a default-made record as well, so the white does not come from data filled in by
    // the fixture.
    EXPECT_EQ(glitter.GetGlitterColor(), Engine::Color::White());
    for (const GlitterData& g : *m_Data.GetAllGlitters()) EXPECT_EQ(g.GetGlitterColor(), Engine::Color::White());
}

TEST(PaintCatalogueEmptyTest, MissingListsAnswerEmpty) {
    PaintData empty;
    Engine::LogCapture log;
    EXPECT_EQ(empty.GetAllColors(), nullptr);
    EXPECT_EQ(empty.GetColorData(ColorName::ColorWhite), nullptr);
    EXPECT_EQ(empty.GetFaceMaskSprite(CharacterType::Pipkin, MaskType::PipkinMask1), nullptr);
    // Three calls but two lines: a failed lookup by key logs one, which leaves none for
    // GetAllColors. A missing list is an ordinary answer there.
    EXPECT_EQ(log.Lines().size(), 2u);
}

} // namespace
} // namespace Mooncap::Paint
