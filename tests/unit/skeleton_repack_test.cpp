/*
 * Checks that the pictures of a skin can be copied into one atlas with one material, while
 * attachments without pictures pass through. Skins are built from patterned textures or taken from
 * a test rig, repacked, and compared with their sources down to single pixels. Other tests follow
 * the lifetime of the atlas and material over repeated repacks, and the shrinking of pictures that
 * are too large. The last one drives the rectangle packer directly, without textures.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/skeleton/AtlasPacker.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkinRepacker.h"
#include "skeleton_test_support.h"

using namespace Engine;
using namespace Engine::Skeleton;
// The class shares its namespace's name; with both namespaces in use it needs a name of its own here.
using RigSkeleton = Engine::Skeleton::Skeleton;
using SkeletonTestSupport::LoadTestRig;

namespace {

// A texture whose every pixel is distinct, so a misplaced copy shows.
std::shared_ptr<Texture> PatternTexture(int width, int height, int seed) {
    Image image(width, height);
    auto bytes = image.Bytes();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Pixels lie row by row with four bytes each: in a 64 wide image, x = 3, y = 2 starts
            // at (2 * 64 + 3) * 4 = 524.
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            // The cast keeps the low eight bits, so values wrap: with seed 1, x = 40 gives 281,
            // which is stored as 25. The seed shifts the pattern, so that textures of different
            // seeds differ.
            bytes[i] = static_cast<uint8_t>(x * 7 + seed);
            bytes[i + 1] = static_cast<uint8_t>(y * 13 + seed);
            bytes[i + 2] = static_cast<uint8_t>((x ^ y) + seed * 3);
            // Alpha stays between 128 and 255, so no pixel of the pattern is fully transparent.
            bytes[i + 3] = static_cast<uint8_t>(128 + (x + y) % 128);
        }
    return Texture::FromImage(std::move(image));
}

std::shared_ptr<RegionAttachment> RegionOn(const std::shared_ptr<Material>& material, Rect rect,
                                           const std::string& name) {
    auto region = std::make_shared<RegionAttachment>(name);
    // The picture borrows the material, and the tests keep it in a local variable for as long as
    // the skin is in use.
    region->picture.Borrow(material);
    region->picture.pixelRect = rect;
    region->width = rect.width, region->height = rect.height;
    return region;
}

// Whatever is not a region is cast to a mesh without a check, so a non-rendering attachment such
// as a bounding box must not be passed in.
Rect RectOf(const Attachment& attachment) {
    if (attachment.Kind() == AttachmentKind::Region)
        return static_cast<const RegionAttachment&>(attachment).picture.pixelRect;
    return static_cast<const MeshAttachment&>(attachment).picture.pixelRect;
}

Color PixelAt(const Texture& texture, float x, float y) {
    // The casts cut off fractions, so callers pass whole-pixel positions.
    return texture.Pixels().GetPixel(static_cast<int>(x), static_cast<int>(y));
}

TEST(SkeletonRepack, PicturesAndTheirSurroundingsAreCopiedIntoOneAtlasOnce) {
    auto sheet = Material::Create("sheet", PatternTexture(64, 48, 1));
    auto single = Material::Create("single", PatternTexture(20, 10, 2));
    Skin skin("CharacterSkin");
    skin.SetAttachment(0, "a", RegionOn(sheet, {4, 6, 20, 12}, "a"));
    skin.SetAttachment(1, "b", RegionOn(sheet, {0, 0, 10, 10}, "b")); // at the sheet's corner: edges clamp
    skin.SetAttachment(2, "a-again", RegionOn(sheet, {4, 6, 20, 12}, "a-again"));
    skin.SetAttachment(3, "c", RegionOn(single, {0, 0, 20, 10}, "c"));
    auto box = std::make_shared<BoundingBoxAttachment>("box");
    // Slot 3 now holds two entries, "c" and "box", under different names. The box has no picture
    // and must not take up room in the atlas.
    skin.SetAttachment(3, "box", box);

    // This material serves only as a pattern for the new one: its float value has to carry over,
    // while its missing texture is replaced by the atlas.
    auto source = Material::Create("source", nullptr);
    source->SetFloat("_Straight", 1);
    LogCapture log;
    RepackResult result = RepackSkin(skin, "CharacterSkin", source.get());
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_TRUE(result.skin && result.atlas && result.material);
    EXPECT_EQ(result.skin->Name(), "CharacterSkin");
    EXPECT_EQ(result.skin->Count(), skin.Count());
    EXPECT_EQ(result.material->GetTexture(), result.atlas);
    EXPECT_FLOAT_EQ(result.material->GetFloat("_Straight"), 1);
    EXPECT_LE(result.atlas->Width(), 1024);
    // Non-rendering attachments are taken over as the same objects.
    EXPECT_EQ(result.skin->GetAttachment(3, "box"), box);
    // The same picture twice is packed once.
    EXPECT_EQ(RectOf(*result.skin->GetAttachment(0, "a")), RectOf(*result.skin->GetAttachment(2, "a-again")));

    for (const auto& [key, attachment] : skin.GetEntries()) {
        // Skips the box, which has no rectangle to compare. The remaining entries of this skin are
        // regions, which the static_cast below relies on.
        if (!attachment->Renders()) continue;
        const auto& before = static_cast<const RegionAttachment&>(*attachment);
        auto after = std::dynamic_pointer_cast<RegionAttachment>(result.skin->GetAttachment(key.first, key.second));
        ASSERT_TRUE(after) << key.second;
        EXPECT_EQ(after->picture.GetMaterial(), result.material);
        EXPECT_EQ(after->width, before.width);
        const Rect from = before.picture.pixelRect, to = after->picture.pixelRect;
        // These pictures fit without shrinking, so sizes must match exactly; the pixel loop could
        // not compare one to one otherwise.
        ASSERT_EQ(to.width, from.width);
        ASSERT_EQ(to.height, from.height);
        const Texture& sourceTexture = *before.picture.GetMaterial()->GetTexture();
        // Every pixel, plus the 2-pixel border taken from the source's neighbours (clamped at its edges).
        for (int y = -2; y < static_cast<int>(from.height) + 2; ++y)
            for (int x = -2; x < static_cast<int>(from.width) + 2; ++x) {
                // For "c" on the 20 wide texture, x = 21 is clamped to column 19, so the border
                // repeats the edge. For "b", x = 11 reads the sheet's real column 11, and x = -2
                // is clamped to 0.
                const int sx = std::clamp(static_cast<int>(from.x) + x, 0, sourceTexture.Width() - 1);
                const int sy = std::clamp(static_cast<int>(from.y) + y, 0, sourceTexture.Height() - 1);
                ASSERT_EQ(PixelAt(*result.atlas, to.x + static_cast<float>(x), to.y + static_cast<float>(y)),
                          sourceTexture.Pixels().GetPixel(sx, sy))
                    << key.second << " at " << x << "," << y;
            }
    }
}

TEST(SkeletonRepack, TwoRepacksInARowLeaveOneAtlasAndMaterialAlive) {
    auto data = LoadTestRig("figure.json");
    ASSERT_TRUE(data);
    RigSkeleton skeleton(data);
    Skin merged("CharacterSkin");
    merged.CopyAttachmentsFrom(data->DefaultSkin().get());
    merged.CopyAttachmentsFrom(data->FindSkin("Pumpkin").get());

    // Counted after the rig has loaded, so the rig's own materials are part of the starting value.
    const int materialsBefore = Material::LiveCount();
    std::shared_ptr<Texture> runtimeAtlas;
    std::shared_ptr<Material> runtimeMaterial;
    // Weak pointers watch the first pair without keeping it alive.
    std::weak_ptr<Texture> firstAtlas;
    std::weak_ptr<Material> firstMaterial;
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        // The rig's pattern: destroy the previous pair, repack, wear the result.
        runtimeAtlas.reset();
        runtimeMaterial.reset();
        // The result is local to the loop body, so its own references are gone at the end of each
        // round. Kept outside the loop, it would hold the first atlas until it was assigned again.
        RepackResult result = RepackSkin(merged, "CharacterSkin", nullptr);
        ASSERT_TRUE(result.skin && result.atlas && result.material);
        runtimeAtlas = result.atlas;
        runtimeMaterial = result.material;
        skeleton.SetSkin(result.skin);
        skeleton.SetSlotsToSetupPose();
        if (rebuild == 0) firstAtlas = runtimeAtlas, firstMaterial = runtimeMaterial;
    }
    EXPECT_TRUE(firstAtlas.expired());
    EXPECT_TRUE(firstMaterial.expired());
    // Two repacks made two materials, but only the second may remain; a leak in the first round
    // would show as + 2.
    EXPECT_EQ(Material::LiveCount(), materialsBefore + 1);
    EXPECT_EQ(runtimeAtlas.use_count(), 2); // ours and the material's: the skin does not hold it

    // Nothing else keeps the pair alive: once the caller lets go, the skin's pictures draw nothing.
    std::weak_ptr<Texture> last = runtimeAtlas;
    runtimeAtlas.reset();
    runtimeMaterial.reset();
    EXPECT_TRUE(last.expired());
    const auto& body = static_cast<const RegionAttachment&>(*skeleton.FindSlot("body")->attachment);
    // The slot still has its attachment, but the picture no longer leads to a material. Code that
    // draws must expect null here.
    EXPECT_FALSE(body.picture.GetMaterial());
}

TEST(SkeletonRepack, PicturesTooLargeForTheAtlasAreScaledDownTogetherWithOneWarning) {
    auto big = Material::Create("big", PatternTexture(700, 700, 3));
    auto small = Material::Create("small", PatternTexture(60, 40, 4));
    Skin skin("Huge");
    skin.SetAttachment(0, "one", RegionOn(big, {0, 0, 700, 700}, "one"));
    // Next to each other the two large pictures need 1300 pixels, and stacked 1390, so neither way
    // fits into 1024 at full size.
    skin.SetAttachment(1, "two", RegionOn(big, {0, 0, 600, 690}, "two"));
    skin.SetAttachment(2, "three", RegionOn(small, {0, 0, 60, 40}, "three"));

    LogCapture log;
    RepackResult result = RepackSkin(skin, "Huge", nullptr, RepackSettings{.clearCache = true});
    ASSERT_TRUE(result.skin && result.atlas);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(result.skin->Count(), 3u); // no picture dropped
    EXPECT_LE(result.atlas->Width(), 1024);
    EXPECT_LE(result.atlas->Height(), 1024);

    std::vector<Rect> rects;
    for (const auto& [key, attachment] : result.skin->GetEntries()) rects.push_back(RectOf(*attachment));
    // Takes rects[0] as "one" and rects[2] as "three", which relies on GetEntries running in slot
    // order.
    const float scale = rects[0].width / 700;
    EXPECT_LT(scale, 1);
    // Side by side with their borders, 1300 * scale + 8 must stay within 1024, which allows about
    // 0.78. The lower bound rejects shrinking much further than needed.
    EXPECT_GT(scale, 0.6f);
    // Rounding a 60 pixel width to whole pixels moves the ratio by at most 1/60, about 0.017, so
    // the tolerance covers it.
    EXPECT_NEAR(rects[2].width / 60, scale, 0.05f); // one factor for all
    for (size_t i = 0; i < rects.size(); ++i) {
        // Each picture has a border of 2 pixels, which must also fit between it and the edge of
        // the atlas.
        EXPECT_GE(rects[i].x, 2);
        EXPECT_LE(rects[i].x + rects[i].width, static_cast<float>(result.atlas->Width()) - 2);
        for (size_t j = i + 1; j < rects.size(); ++j) {
            // Two neighbours each need their own 2 pixel border, so 4 pixels must lie between them
            // on at least one axis. A picture ending at x = 100 allows the next to start at 104.
            const bool apart =
                rects[i].x + rects[i].width + 4 <= rects[j].x || rects[j].x + rects[j].width + 4 <= rects[i].x ||
                rects[i].y + rects[i].height + 4 <= rects[j].y || rects[j].y + rects[j].height + 4 <= rects[i].y;
            EXPECT_TRUE(apart) << i << " and " << j << " overlap or touch";
        }
    }
    // The sizes of the attachments on the rig stay as they were.
    EXPECT_FLOAT_EQ(static_cast<const RegionAttachment&>(*result.skin->GetAttachment(0, "one")).width, 700);
}

TEST(SkeletonRepack, MeshesStayLinkedToTheirGeometryAndASkinWithoutPicturesHasNoAtlas) {
    auto data = LoadTestRig("figure.json");
    ASSERT_TRUE(data);
    RepackResult result = RepackSkin(*data->DefaultSkin(), "CharacterSkin", nullptr);
    ASSERT_TRUE(result.skin);
    const int capeSlot = data->FindSlotIndex("cape");
    auto source = std::dynamic_pointer_cast<MeshAttachment>(data->DefaultSkin()->GetAttachment(capeSlot, "cape"));
    auto packed = std::dynamic_pointer_cast<MeshAttachment>(result.skin->GetAttachment(capeSlot, "cape"));
    ASSERT_TRUE(source && packed);
    // The packed mesh is a new object with its own picture that refers back to the source for its
    // geometry, so the source skin's mesh is not altered.
    EXPECT_EQ(packed->ParentMesh(), source);
    EXPECT_EQ(packed->picture.GetMaterial(), result.material);

    Skin shapes("Shapes");
    shapes.SetAttachment(0, "box", std::make_shared<BoundingBoxAttachment>("box"));
    RepackResult empty = RepackSkin(shapes, "Shapes", nullptr);
    ASSERT_TRUE(empty.skin);
    EXPECT_EQ(empty.skin->Count(), 1u);
    // With nothing to draw the repack still succeeds: the skin is returned, and callers must
    // accept a null atlas and material.
    EXPECT_FALSE(empty.atlas);
    EXPECT_FALSE(empty.material);
}

TEST(SkeletonRepack, PackerRefusesWhatCannotFitAndKeepsRectanglesApart) {
    const PackSize tooWide[] = {{2000, 10}};
    EXPECT_FALSE(PackRectangles(tooWide, 1024));
    // Four squares of 512 fill 1024 x 1024 completely, so a single extra row of 512 pixels makes
    // the area too large for any arrangement.
    const PackSize four[] = {{512, 512}, {512, 512}, {512, 512}, {512, 513}};
    EXPECT_FALSE(PackRectangles(four, 1024));
    const PackSize fit[] = {{512, 512}, {512, 512}, {512, 512}, {512, 512}};
    // The exact fit works only because the packer adds no margin of its own; borders have to be
    // part of the sizes passed in.
    auto layout = PackRectangles(fit, 1024);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->width, 1024);
    EXPECT_EQ(layout->height, 1024);
    const PackSize tiny[] = {{10, 10}};
    layout = PackRectangles(tiny, 1024);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->width, 16); // the smallest atlas that holds it
}

} // namespace
