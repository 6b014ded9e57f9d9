/*
 * Checks how rig JSON becomes skeleton data, and what is logged when it cannot. One small rig held
 * as text is parsed with made-up pictures; the malformed cases are edited copies of it, so each
 * differs from a rig known to load. The later tests read rigs and pictures from disk through the
 * file loader, the background preload and the picture folder lookup. A log capture stands beside
 * the checks, because a refused rig has to give both an empty result and a readable message.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/TextureCache.h"
#include "engine/skeleton/RigFile.h"
#include "engine/skeleton/RigLoader.h"
#include "skeleton_test_support.h"

using namespace Engine;
using namespace Engine::Skeleton;
using SkeletonTestSupport::LoadTestRig;
using SkeletonTestSupport::SolidPictures;

namespace {

// A small valid rig; each malformed case below breaks one place of it.
const std::string VALID_RIG = R"({
  "name": "tiny",
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "rotation": 90}],
  "slots": [{"name": "arm", "bone": "arm", "attachment": "arm", "color": "FF000080"}],
  "skins": [{"name": "default", "attachments": [
     {"slot": "arm", "name": "arm", "picture": "arm"},
     {"slot": "arm", "name": "flap", "type": "mesh", "picture": "arm",
      "vertices": [0, 0, 10, 0, 0, 10], "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2]}]}],
  "events": ["Beep"],
  "animations": [{"name": "Wave", "bones": [{"bone": "arm", "rotate": [
     {"time": 0, "value": 0, "curve": "smooth"}, {"time": 0.5, "value": 30}]}],
     "events": [{"time": 0.25, "name": "Beep"}]}]
})";

// Changes only the first match, so the search text must be long enough to hit the intended place:
// "picture": "arm"} with its brace finds the region, not the mesh, whose picture is followed by a
// comma. A text that is not found fails the test and comes back unchanged, which shows that a case
// no longer fits the rig.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(SkeletonLoader, ReadsBonesSlotsSkinsEventsAndAnimations) {
    LogCapture log;
    auto data = ParseRig(VALID_RIG, "tiny.json", SolidPictures());
    // The first log line is printed on failure, with a check for an empty log because a failed
    // parse need not have written one.
    ASSERT_TRUE(data) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_EQ(data->name, "tiny");
    ASSERT_EQ(data->bones.size(), 2u);
    // Parents are stored as indices into the bone list, so 0 means "root".
    EXPECT_EQ(data->bones[1].parent, 0);
    EXPECT_FLOAT_EQ(data->bones[1].rotation, 90);
    ASSERT_EQ(data->slots.size(), 1u);
    // The last two hex digits of FF000080 are the alpha: 80 is 128, hence 128 / 255.
    EXPECT_FLOAT_EQ(data->slots[0].color.a, 128.0f / 255.0f);
    ASSERT_TRUE(data->DefaultSkin());
    // The cast gives null for another kind of attachment, so this also checks that an entry
    // without a "type" becomes a region.
    auto region = std::dynamic_pointer_cast<RegionAttachment>(data->DefaultSkin()->GetAttachment(0, "arm"));
    ASSERT_TRUE(region);
    // Size defaults to the picture's (the lookup's textures are 32 × 16).
    EXPECT_FLOAT_EQ(region->width, 32);
    EXPECT_FLOAT_EQ(region->height, 16);
    auto mesh = std::dynamic_pointer_cast<MeshAttachment>(data->DefaultSkin()->GetAttachment(0, "flap"));
    ASSERT_TRUE(mesh);
    // Counts corner indices, not triangles: three indices make the one triangle of the flap.
    EXPECT_EQ(mesh->Triangles().size(), 3u);
    // One material per distinct picture.
    EXPECT_EQ(data->materials.size(), 1u);
    const Animation* wave = data->FindAnimation("Wave");
    ASSERT_TRUE(wave);
    EXPECT_FLOAT_EQ(wave->Duration(), 0.5f); // the last key's time when no duration is given
    ASSERT_EQ(wave->events.size(), 1u);
    // A key on the timeline holds an index into the rig's event list; the name is reached through
    // it.
    EXPECT_EQ(data->events[static_cast<size_t>(wave->events[0].eventIndex)].name, "Beep");
}

TEST(SkeletonLoader, MalformedRigsLoadNothingAndNameFilePlaceAndExpectation) {
    struct Case {
        const char* what;
        std::string text;
        const char* place;
    };
    // The expected place is the path of the faulty value, with list positions counted from 0. For
    // a clash between two entries the later one is named: renaming "flap" to "arm" is reported at
    // attachments[1]. The number 1e300 is valid JSON but far above the largest float, about
    // 3.4e38. The 300000 brackets check that deep nesting ends in a message and does not exhaust
    // the stack.
    const Case cases[] = {
        {"not JSON", "{\"bones\": [", "expected valid JSON"},
        {"no bones",
         Replace(VALID_RIG,
                 R"("bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "rotation": 90}])",
                 R"("bones": [])"),
         ": bones:"},
        {"unknown parent", Replace(VALID_RIG, R"("parent": "root")", R"("parent": "leg")"), ": bones[1].parent"},
        {"second root", Replace(VALID_RIG, R"("parent": "root", )", ""), ": bones[1].parent"},
        {"number as text", Replace(VALID_RIG, R"("x": 10)", R"("x": "10")"), ": bones[1].x"},
        {"slot on unknown bone", Replace(VALID_RIG, R"("bone": "arm", "attachment")", R"("bone": "leg", "attachment")"),
         ": slots[0].bone"},
        {"bad colour", Replace(VALID_RIG, "FF000080", "red"), ": slots[0].color"},
        {"missing picture", Replace(VALID_RIG, R"("picture": "arm"})", R"("picture": "nothing"})"),
         ": skins[0].attachments[0].picture"},
        {"triangle out of range", Replace(VALID_RIG, R"("triangles": [0, 1, 2])", R"("triangles": [0, 1, 3])"),
         ": skins[0].attachments[1].triangles[2]"},
        {"uvs not per vertex", Replace(VALID_RIG, R"("uvs": [0, 0, 1, 0, 0, 1])", R"("uvs": [0, 0, 1, 0])"),
         ": skins[0].attachments[1].uvs"},
        {"unknown kind", Replace(VALID_RIG, R"("type": "mesh")", R"("type": "sphere")"),
         ": skins[0].attachments[1].type"},
        {"duplicate attachment", Replace(VALID_RIG, R"("name": "flap")", R"("name": "arm")"),
         ": skins[0].attachments[1].name"},
        {"keys out of order", Replace(VALID_RIG, R"({"time": 0.5, "value": 30})", R"({"time": -0.5, "value": 30})"),
         ": animations[0].bones[0].rotate[1].time"},
        {"unknown curve", Replace(VALID_RIG, R"("curve": "smooth")", R"("curve": "bouncy")"),
         ": animations[0].bones[0].rotate[0].curve"},
        {"undeclared event", Replace(VALID_RIG, R"("name": "Beep"})", R"("name": "Boop"})"),
         ": animations[0].events[0].name"},
        {"duration before last key",
         Replace(VALID_RIG, R"({"name": "Wave", )", R"({"name": "Wave", "duration": 0.1, )"),
         ": animations[0].duration"},
        {"infinite-ish number", Replace(VALID_RIG, R"("x": 10)", R"("x": 1e300)"), ": bones[1].x"},
        {"lists nested deeply", std::string(300000, '['), "levels of nested"},
        {"a value nested deeply",
         Replace(VALID_RIG, R"("x": 10)", R"("x": )" + std::string(300000, '[') + std::string(300000, ']')),
         "levels of nested"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that the counts and the first line below belong to this
        // case alone.
        LogCapture log;
        EXPECT_FALSE(ParseRig(c.text, "broken.json", SolidPictures())) << c.what;
        // Exactly one line may name the file, so one fault must not set off a string of messages.
        // Being an ASSERT, it also guards the reads of Lines()[0] that follow.
        ASSERT_EQ(log.Count("broken.json"), 1u) << c.what;
        EXPECT_TRUE(log.Contains(c.place)) << c.what << ": " << log.Lines()[0].text;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error) << c.what;
        EXPECT_TRUE(log.Contains("Rig file broken.json:")) << c.what << ": " << log.Lines()[0].text;
    }
}

TEST(SkeletonLoader, TestRigsLoadWithTheirPictures) {
    LogCapture log;
    auto figure = LoadTestRig("figure.json");
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->bones.size(), 2u);
    EXPECT_TRUE(figure->FindSkin("Pumpkin"));
    EXPECT_TRUE(figure->FindSkin("Ghost"));
    EXPECT_TRUE(figure->FindAnimation("Idle"));
    // Attachments are looked up by slot index and name together, so the slot's name is turned into
    // its index first.
    auto cape = std::dynamic_pointer_cast<MeshAttachment>(
        figure->DefaultSkin()->GetAttachment(figure->FindSlotIndex("cape"), "cape"));
    ASSERT_TRUE(cape);
    ASSERT_TRUE(cape->picture.GetMaterial());
    EXPECT_TRUE(cape->picture.GetMaterial()->GetTexture());

    auto hand = LoadTestRig("hand.json");
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->FindAnimation("Idle"));
    EXPECT_TRUE(hand->FindAnimation("Tap"));
    EXPECT_EQ(hand->FindEventIndex("TapDown"), 0);
    // The capture was opened before the first load, so this covers both rigs: a good rig must load
    // without a single log line.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SkeletonLoader, ARigWhosePicturesWerePreloadedTakesThemDecoded) {
    LogCapture log;
    // The counter is static and may already hold decodes from earlier tests, so only the growth
    // from here counts.
    const int before = TextureCache::DecodeCount();
    const int queued = PreloadRigPictures(SkeletonTestSupport::RigPath("figure.json"));
    EXPECT_GT(queued, 0);
    // Once the loader is done (a picture it has not started would be decoded by the rig load itself).
    for (int i = 0; i < 5000 && TextureCache::DecodeCount() < before + queued; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    auto figure = LoadTestRig("figure.json");
    ASSERT_TRUE(figure);
    // The loop above waits at least five seconds before it gives up. A picture decoded a second
    // time by the rig load would push the count past before + queued.
    EXPECT_EQ(TextureCache::DecodeCount(), before + queued) << "taken from the loader, not decoded again";
    for (const auto& material : figure->materials) EXPECT_TRUE(material && material->GetTexture());
    // A rig file that cannot be read queues nothing and stays silent, which the empty log below
    // confirms.
    EXPECT_EQ(PreloadRigPictures("/nonexistent/rig.json"), 0);
    EXPECT_TRUE(log.Lines().empty()) << "LoadRigFile reports what is wrong, not the preload";
    TextureCache::Shutdown();
}

TEST(SkeletonLoader, MissingFileAndUnsafePictureNamesAreRefused) {
    {
        // The inner scope ends this capture before the next one begins.
        LogCapture log;
        EXPECT_FALSE(LoadRigFile("/nonexistent/rig.json"));
        EXPECT_TRUE(log.Contains("/nonexistent/rig.json"));
    }
    LogCapture log;
    auto lookup = PictureFolderLookup(SkeletonTestSupport::RigPath("pictures"));
    // A parent step and an absolute path both lead out of the folder given to the lookup, so
    // neither may yield a material.
    EXPECT_FALSE(lookup("../figure"));
    EXPECT_FALSE(lookup("/etc/passwd"));
    // A plain name in the same folder is found, so the two refusals above do not come from a
    // lookup that finds nothing at all.
    EXPECT_TRUE(lookup("palm"));
}

} // namespace
