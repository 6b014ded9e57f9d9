/*
 * Checks how pictures travel through TextureCache: queued by Preload, decoded by the worker, by
 * Get itself or in slices on the main thread, and then handed out as a shared Texture or as a bare
 * Image. The tests write small PNG files into a temporary folder and follow the decode count,
 * which shows whether a picture was decoded again, and the captured log, which shows who reports a
 * failed file. The cache is reached through static calls, so its state is shared: counts are
 * compared with a value read beforehand, and the cache is shut down after each test. Tests that
 * need a fixed order either wait for the worker, hold it in a job or switch it off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Png.h"
#include "engine/io/TextureCache.h"
#include "engine/render/Texture.h"
#include "support/TempFolder.h"

using namespace Engine;

namespace {

// Gives each test a folder of its own and a cache that is shut down afterwards. GoogleTest calls
// TearDown before it destroys the fixture, so the cache stops while m_Folder still exists.
class TextureCacheTest : public ::testing::Test {
protected:
    void TearDown() override { TextureCache::Shutdown(); }

    // Writes a picture of one colour and returns its path, which is also the key the tests use
    // with the cache. The default 64 x 32 makes 2048 pixels, a number the pixel limit in a later
    // test relies on. The check is an EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    std::string WritePicture(const std::string& name, Color color, int width = 64, int height = 32) {
        Image image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) image.SetPixel(x, y, color);
        const std::string path = (m_Folder.Path() / name).string();
        EXPECT_TRUE(SavePngFile(path, image));
        return path;
    }

    TempFolder m_Folder;
};

// Until the worker has finished each picture (decoded or failed): the decode count rises as a decode begins,
// before its result is there to take.
void WaitUntilDecoded(const std::vector<std::string>& paths) {
    // Gives up silently after 5000 sleeps of at least 1 ms, so roughly five seconds or more. A
    // worker that never finishes then shows as a failed expectation in the caller rather than as a
    // hanging test.
    for (int i = 0; i < 5000; ++i) {
        if (std::all_of(paths.begin(), paths.end(), [](const std::string& p) { return TextureCache::IsReady(p); }))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST_F(TextureCacheTest, APictureShownByTwoScenesIsDecodedOnceAndFreedWhenNoneShowsIt) {
    const std::string path = WritePicture("moon.png", {1, 1, 0.8f, 1});
    const int before = TextureCache::DecodeCount();
    auto first = TextureCache::Get(path, "moon");
    auto second = TextureCache::Get(path, "moon");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(TextureCache::DecodeCount(), before + 1);

    first.reset();
    // A weak pointer does not keep the texture alive, so once second is reset it expires only if
    // the cache holds no owning pointer either. The Get that follows must therefore decode again,
    // which brings the count to before + 2.
    std::weak_ptr<Texture> watch = second;
    second.reset();
    EXPECT_TRUE(watch.expired()) << "the cache owns no picture";
    auto again = TextureCache::Get(path, "moon");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(TextureCache::DecodeCount(), before + 2);
}

TEST_F(TextureCacheTest, APreloadedPictureIsHandedOverWithoutASecondDecode) {
    const std::string a = WritePicture("bat.png", {0.2f, 0.2f, 0.2f, 1}), b = WritePicture("cat.png", {0, 0, 0, 0.5f});
    const int before = TextureCache::DecodeCount();
    TextureCache::Preload(a);
    TextureCache::Preload(b);
    TextureCache::Preload(a);               // on its way already
    auto bat = TextureCache::Get(a, "bat"); // waits for the worker if it is not done
    auto cat = TextureCache::Get(b, "cat");
    ASSERT_NE(bat, nullptr);
    ASSERT_NE(cat, nullptr);
    // Two files, two decodes: neither the repeated Preload nor the two Get calls add one. The
    // alpha is compared with a tolerance because 0.5 has no exact 8-bit value; 127/255 and 128/255
    // both lie within 0.01 of it.
    EXPECT_EQ(TextureCache::DecodeCount(), before + 2);
    EXPECT_EQ(bat->Width(), 64);
    EXPECT_NEAR(cat->Pixels().GetPixel(3, 3).a, 0.5f, 0.01f);
    TextureCache::Preload(a); // shown already: nothing to do
    EXPECT_EQ(TextureCache::DecodeCount(), before + 2);
}

TEST_F(TextureCacheTest, AMissingOrDamagedFileGivesNoPictureWhetherPreloadedOrNot) {
    LogCapture capture;
    const std::string missing = (m_Folder.Path() / "none.png").string();
    TextureCache::Preload(missing);
    EXPECT_EQ(TextureCache::Get(missing, "none"), nullptr);
    // The worker's line is written by the main thread when it takes the result.
    EXPECT_EQ(capture.Count("none.png"), 1u);
    const std::string damaged = WritePicture("broken.png", {1, 0, 0, 1});
    // Forty bytes keep the 8-byte PNG signature and the 25-byte header chunk, 33 in all, and cut
    // the file off 7 bytes into what follows. It still begins like a PNG but has no complete pixel
    // data.
    std::filesystem::resize_file(damaged, 40);
    EXPECT_EQ(TextureCache::Get(damaged, "broken"), nullptr);
    EXPECT_GE(capture.Lines().size(), 2u);
}

TEST_F(TextureCacheTest, APreloadedImageIsHandedOnceToALoaderThatMakesItsOwnTexture) {
    LogCapture capture;
    const std::string path = WritePicture("owl.png", {0.4f, 0.3f, 0.2f, 1});
    const std::string missing = (m_Folder.Path() / "nothing.png").string();
    EXPECT_FALSE(TextureCache::TakePreloaded(path)) << "not preloaded: the caller decodes it";
    const int before = TextureCache::DecodeCount();
    TextureCache::Preload(path);
    TextureCache::Preload(missing);
    // Once the worker is done with both (one it has not started would be taken back: none, for the caller).
    WaitUntilDecoded({path, missing});
    const std::optional<Image> image = TextureCache::TakePreloaded(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 64);
    // The missing file counts too: an attempt that fails raises the count just like one that
    // succeeds.
    EXPECT_EQ(TextureCache::DecodeCount(), before + 2);
    EXPECT_FALSE(TextureCache::TakePreloaded(path)) << "handed over once";
    EXPECT_FALSE(TextureCache::IsReady(path)) << "nothing shown, nothing waiting";
    // A failed decode is the caller's to report in its own words: the worker's line is dropped.
    EXPECT_FALSE(TextureCache::TakePreloaded(missing));
    EXPECT_EQ(capture.Count("nothing.png"), 0u);
}

// Pictures decoded for a scene not yet open are made ready a few per call, and the scene gets those very textures.
TEST_F(TextureCacheTest, DecodedPicturesAreMadeReadyAheadAFewAtATimeAndHandedToTheScene) {
    LogCapture capture;
    const std::string a = WritePicture("wolf.png", {0.3f, 0.3f, 0.3f, 1}), b = WritePicture("crow.png", {0, 0, 0, 1});
    const std::string rig = WritePicture("rig.png", {1, 1, 1, 0.5f});
    const std::string missing = (m_Folder.Path() / "gone.png").string();
    const int before = TextureCache::DecodeCount();
    TextureCache::Preload(a);
    TextureCache::Preload(b);
    TextureCache::Preload(missing);
    // Marked OwnCopy, this picture is meant for a loader that builds its own texture, so
    // MakeReadyAhead has to pass over it and leave its Image for TakePreloaded.
    TextureCache::Preload(rig, TextureCache::PreloadFor::OwnCopy);
    WaitUntilDecoded({a, b, missing, rig});

    std::vector<Texture*> prepared;
    auto prepare = [&](Texture& texture) { prepared.push_back(&texture); };
    // The first argument caps how many textures one call makes, and the return value is how many
    // it made. Of four finished decodes only wolf and crow qualify, so the calls give 1, then 1
    // although 5 were allowed, then 0.
    EXPECT_EQ(TextureCache::MakeReadyAhead(1, prepare), 1);
    EXPECT_EQ(TextureCache::MakeReadyAhead(5, prepare), 1) << "the own copy and the failed decode are left";
    EXPECT_EQ(TextureCache::MakeReadyAhead(5, prepare), 0);
    ASSERT_EQ(prepared.size(), 2u);
    EXPECT_EQ(TextureCache::ReadyAheadCount(), 2u);
    EXPECT_TRUE(TextureCache::IsReady(a) && TextureCache::IsReady(b));

    auto wolf = TextureCache::Get(a, "wolf");
    auto crow = TextureCache::Get(b, "crow");
    ASSERT_NE(wolf, nullptr);
    ASSERT_NE(crow, nullptr);
    // Either order is accepted, since the test does not depend on which picture is made ready
    // first. Comparing addresses proves that Get returns the prepared objects themselves and not
    // new textures with the same pixels.
    EXPECT_TRUE((prepared == std::vector<Texture*>{wolf.get(), crow.get()}) ||
                (prepared == std::vector<Texture*>{crow.get(), wolf.get()}))
        << "the scene draws the textures made ahead";
    EXPECT_EQ(TextureCache::ReadyAheadCount(), 0u);
    EXPECT_EQ(TextureCache::Get(a, "wolf"), wolf);
    // The four are wolf, crow, rig and the failed attempt at gone.png.
    EXPECT_EQ(TextureCache::DecodeCount(), before + 4) << "nothing decoded twice";

    const std::optional<Image> own = TextureCache::TakePreloaded(rig);
    ASSERT_TRUE(own);
    EXPECT_NEAR(own->GetPixel(1, 1).a, 0.5f, 0.01f);
    EXPECT_EQ(TextureCache::Get(missing, "gone"), nullptr);
    EXPECT_EQ(capture.Count("gone.png"), 1u) << "the failed decode is reported once";
}

// A loader that asks for a picture already made ready ahead gets the picture itself.
TEST_F(TextureCacheTest, APictureMadeReadyAheadStillReachesALoaderOfItsOwnCopy) {
    const std::string path = WritePicture("toad.png", {0.1f, 0.6f, 0.2f, 1}, 20, 10);
    const int before = TextureCache::DecodeCount();
    TextureCache::Preload(path);
    WaitUntilDecoded({path});
    ASSERT_EQ(TextureCache::MakeReadyAhead(4), 1);
    // The picture is a Texture by now and no longer a waiting Image, yet the loader still receives
    // its pixels without a new decode. Taking it also removes it from the textures held ready, so
    // that count falls back to 0.
    const std::optional<Image> image = TextureCache::TakePreloaded(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 20);
    EXPECT_NEAR(image->GetPixel(5, 5).g, 0.6f, 0.01f);
    EXPECT_EQ(TextureCache::ReadyAheadCount(), 0u);
    EXPECT_EQ(TextureCache::DecodeCount(), before + 1);
}

TEST_F(TextureCacheTest, APictureIsReadyOnceDecodedByTheWorkerOrShown) {
    const std::string a = WritePicture("fox.png", {1, 0.5f, 0, 1}), b = WritePicture("elk.png", {0.5f, 0.3f, 0, 1});
    EXPECT_FALSE(TextureCache::IsReady(a));
    TextureCache::Preload(a);
    // Shortly after the worker is done with it; Get then answers without decoding.
    for (int i = 0; i < 2000 && !TextureCache::IsReady(a); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(TextureCache::IsReady(a));
    const int before = TextureCache::DecodeCount();
    auto fox = TextureCache::Get(a, "fox");
    EXPECT_EQ(TextureCache::DecodeCount(), before);
    EXPECT_TRUE(TextureCache::IsReady(a)) << "shown";
    auto elk = TextureCache::Get(b, "elk");
    EXPECT_TRUE(TextureCache::IsReady(b));
    // elk was the only owner of this texture. With it gone the cache has neither a shown picture
    // nor a waiting decode for the path, so IsReady turns false.
    elk.reset();
    EXPECT_FALSE(TextureCache::IsReady(b)) << "no longer shown";
}

TEST_F(TextureCacheTest, TheMainThreadDecodesQueuedPicturesOneACallWhileTheWorkerIsBusy) {
    LogCapture capture;
    // The worker held in a job of its own: the two pictures stay queued.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> holding;
    TextureCache::RunOnLoader([released, &holding] {
        holding.set_value();
        released.wait();
    });
    // Goes on only once the job is running. Without this wait the worker might not have reached
    // the job yet, and the counts below would depend on timing.
    holding.get_future().wait();
    const std::string large = WritePicture("wide.png", {0.2f, 0.2f, 0.9f, 1}); // 64 x 32: 2048 pixels
    const std::string a = WritePicture("imp.png", {0.6f, 0.1f, 0.1f, 1}, 16, 16);
    const std::string missing = (m_Folder.Path() / "gone.png").string();
    EXPECT_EQ(ReadPngSize(large), (std::pair<int, int>{64, 32}));
    EXPECT_EQ(ReadPngSize(missing), std::nullopt);
    TextureCache::Preload(large);
    const int before = TextureCache::DecodeCount();
    // The limit is one pixel short of the 2048 in wide.png, so the call decodes nothing and
    // returns false although a picture is queued.
    EXPECT_FALSE(TextureCache::DecodeOneWaiting(2047)) << "a picture larger than asked stays for the worker";
    EXPECT_FALSE(TextureCache::IsReady(large));
    TextureCache::Preload(a);
    TextureCache::Preload(missing);

    // The 16 x 16 picture has 256 pixels and fits the limit. It is found although wide.png stands
    // before it, so a picture that is too large does not block the queue.
    EXPECT_TRUE(TextureCache::DecodeOneWaiting(2047)) << "the small one behind it";
    EXPECT_EQ(TextureCache::DecodeCount(), before + 1) << "one picture a call";
    EXPECT_TRUE(TextureCache::IsReady(a));
    // Without a limit the two calls deal with wide.png and the missing file. The failed attempt
    // also returns true, because an entry was taken off the queue.
    EXPECT_TRUE(TextureCache::DecodeOneWaiting());
    EXPECT_TRUE(TextureCache::DecodeOneWaiting());
    EXPECT_FALSE(TextureCache::DecodeOneWaiting()) << "nothing left queued";
    EXPECT_EQ(capture.Count("gone.png"), 0u) << "the line waits for whoever asks for the picture";

    auto imp = TextureCache::Get(a, "imp");
    ASSERT_NE(imp, nullptr);
    EXPECT_NEAR(imp->Pixels().GetPixel(1, 1).r, 0.6f, 0.01f);
    EXPECT_EQ(TextureCache::Get(missing, "gone"), nullptr);
    EXPECT_EQ(capture.Count("gone.png"), 1u);
    EXPECT_EQ(TextureCache::DecodeCount(), before + 3) << "nothing decoded twice";
    // Comes last so that the worker stays held while the counts are checked. If an ASSERT leaves
    // the test early, destroying the promise also makes the shared state ready and ends the job's
    // wait.
    release.set_value();
}

} // namespace

// A page without threads: nothing is decoded until the main thread works on the queue in its spare time, and a
// scene that asks first decodes the picture itself.
TEST_F(TextureCacheTest, WithoutAWorkerTheQueueWaitsForWorkHere) {
    // Set before the first Preload so that no thread picks up the queue. The setting is switched
    // back at the end because it belongs to the cache and not to this test.
    TextureCache::UseWorkerThread(false);
    const std::string a = WritePicture("owl.png", {0.5f, 0.4f, 0.1f, 1}), b = WritePicture("rat.png", {0, 1, 0, 1});
    const std::string c = WritePicture("elf.png", {1, 0, 1, 1});
    const int before = TextureCache::DecodeCount();
    bool jobRan = false;
    TextureCache::Preload(a);
    TextureCache::Preload(b);
    TextureCache::Preload(c);
    TextureCache::RunOnLoader([&] { jobRan = true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(TextureCache::DecodeCount(), before) << "no thread decodes behind the main thread's back";

    EXPECT_TRUE(TextureCache::WorkHere(0)) << "one step per zero-length slice: the first picture begun";
    EXPECT_FALSE(TextureCache::IsReady(a));
    EXPECT_TRUE(TextureCache::WorkHere(0)) << "then decoded (a small file is one slice), the rest waits";
    EXPECT_TRUE(TextureCache::IsReady(a));
    EXPECT_FALSE(TextureCache::IsReady(b));
    ASSERT_NE(TextureCache::Get(c, "elf"), nullptr) << "asked before its turn: decoded at once";
    // The result tells whether anything still waits, not whether work was done: this call decodes
    // rat.png and runs the job, yet returns false because the queue is then empty.
    EXPECT_FALSE(TextureCache::WorkHere(10)) << "the picture left, then the job";
    EXPECT_TRUE(jobRan);
    EXPECT_TRUE(TextureCache::IsReady(b));
    EXPECT_EQ(TextureCache::DecodeCount(), before + 3);
    EXPECT_FALSE(TextureCache::WorkHere(10)) << "nothing waits";
    TextureCache::UseWorkerThread(true);
}

// A large picture (a background) is decoded over several of the main thread's slices, not in one; a scene that
// asks for it halfway gets it at once, finished from where the slices had come, with the file's own pixels.
TEST_F(TextureCacheTest, WithoutAWorkerALargePictureSpreadsOverSlices) {
    TextureCache::UseWorkerThread(false);
    // Noise hardly compresses, so the file stays near the 4 MiB of its raw pixels (1024 x 1024 x 4
    // bytes) and cannot be finished in a few short slices as a plain colour might be.
    Image noise(1024, 1024);
    uint32_t seed = 7;
    for (uint8_t& byte : noise.Bytes()) {
        // The fixed seed gives the same bytes on every run, and unsigned arithmetic wraps without
        // harm. The first step makes 7 * 1664525 + 1013904223 = 1025555898, whose top byte is 61.
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(seed >> 24);
    }
    const std::string path = (m_Folder.Path() / "night.png").string();
    ASSERT_TRUE(SavePngFile(path, noise));
    TextureCache::Preload(path);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(TextureCache::WorkHere(0)) << "slice " << i;
    EXPECT_FALSE(TextureCache::IsReady(path)) << "four slices do not decode a 1024x1024 picture";
    std::optional<Image> taken = TextureCache::TakePreloaded(path);
    ASSERT_TRUE(taken) << "asked halfway: finished now";
    // Compared byte for byte, without a tolerance: PNG is lossless, so a slice boundary that lost
    // or repeated data would show here.
    EXPECT_TRUE(std::ranges::equal(taken->Bytes(), noise.Bytes()));
    EXPECT_FALSE(TextureCache::WorkHere(10)) << "nothing is left half done";
    TextureCache::UseWorkerThread(true);
}
