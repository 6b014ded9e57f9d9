// The studio's hidden panels are made without waiting for their pictures: a panel shown at once still shows its
// picture, and panels nobody opened get theirs as the loader thread decodes them. A closed panel frees its GPU
// copies and text pictures, and its next opening makes them again before its first frame is drawn.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/TextureCache.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "studio/LateArt.h"
#include "studio/MessageBoxPanels.h"
#include "studio/ParentalGateManager.h"
#include "studio/ParentalGatePanel.h"
#include "studio/StudioObjects.h"
#include "support/HeadlessFixture.h"

namespace {

class StudioLateArtTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        m_PreviousAssets = Engine::AssetFolder::Path();
        const std::string built = std::string(MOONCAP_TEST_BINARY_DIR) + "/src/assets";
        Engine::AssetFolder::Set(std::filesystem::exists(built) ? built : std::string(MOONCAP_SOURCE_ASSETS_DIR));
        CreateCamera();
    }
    void TearDown() override {
        ReleaseLoader();
        Engine::TextureCache::Shutdown();
        HeadlessFixture::TearDown();
        Engine::AssetFolder::Set(m_PreviousAssets);
    }
    // Keeps the loader thread busy until released, as a slow machine would.
    void HoldLoader() {
        auto held = m_Held;
        auto started = std::make_shared<std::atomic<bool>>(false);
        held->store(true);
        Engine::TextureCache::RunOnLoader([held, started] {
            started->store(true);
            while (held->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        while (!started->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void ReleaseLoader() { m_Held->store(false); }
    // The image of the first object of that name under root (depth first).
    static Engine::UI::Image* ImageOf(Engine::GameObject* root, const std::string& name) {
        for (Engine::Transform* child : root->transform().Children()) {
            if (child->gameObject().Name() == name) return child->gameObject().GetComponent<Engine::UI::Image>();
            if (Engine::UI::Image* deeper = ImageOf(&child->gameObject(), name)) return deeper;
        }
        return nullptr;
    }

    std::shared_ptr<std::atomic<bool>> m_Held = std::make_shared<std::atomic<bool>>(false);
    std::string m_PreviousAssets;
};

TEST_F(StudioLateArtTest, AGateShownInItsFirstFrameShowsItsPicturesWhileTheLoaderIsBusy) {
    HoldLoader();
    Corvane::Studio::PreloadStudioArt();
    Corvane::ParentalGate::ParentalGateManager* gate = Corvane::ParentalGate::CreateParentalGate();
    Corvane::CommonMessageBox::CreateCommonMessageBox();
    Engine::GameObject* root = &gate->gameObject();
    ASSERT_NE(ImageOf(root, "Panel"), nullptr);
    EXPECT_EQ(ImageOf(root, "Panel")->GetSprite(), nullptr) << "made without waiting for the busy loader";
    gate->Show([](bool) {});
    RunFrames(1);
    for (const char* name : {"Panel", "Key1", "Key0", "CloseButton"}) {
        Engine::UI::Image* image = ImageOf(root, name);
        ASSERT_NE(image, nullptr) << name;
        EXPECT_NE(image->GetSprite(), nullptr) << name << " has its picture when first drawn";
        EXPECT_EQ(image->GetColor(), Engine::Color::White()) << name;
    }
    EXPECT_GT(Corvane::Studio::LateArtWaiting(), 0) << "the hidden message boxes still wait";

    ReleaseLoader();
    for (int frame = 0; frame < 600 && Corvane::Studio::LateArtWaiting() > 0; ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Corvane::Studio::LateArtWaiting(), 0) << "every panel got its picture without being shown";
    Engine::GameObject* boxes = Engine::GameObject::Find("CommonMessageBox");
    ASSERT_NE(boxes, nullptr);
    Engine::UI::Image* frame = ImageOf(boxes, "Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->GetSprite(), nullptr);
}

TEST_F(StudioLateArtTest, AClosedGateHoldsNoMoreThanBeforeItsFirstOpeningAndShowsWholeWhenOpenedAgain) {
    Corvane::Studio::PreloadStudioArt();
    Corvane::ParentalGate::ParentalGateManager* gate = Corvane::ParentalGate::CreateParentalGate();
    for (int frame = 0; frame < 600 && Corvane::Studio::LateArtWaiting() > 0; ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(Corvane::Studio::LateArtWaiting(), 0);
    auto heapMiB = [] { return static_cast<double>(Engine::ProcessMemory::Read().heapInUseBytes) / (1024.0 * 1024.0); };
    if (Engine::ProcessMemory::Read().heapInUseBytes == 0) GTEST_SKIP() << "the allocator tells no heap figure";

    // Opened with the same digits both times, so both first frames must match pixel for pixel.
    // A screenshot is 8 MiB: only its fingerprint is kept between the heap figures.
    auto fingerprint = [](const Engine::Image& shot) {
        uint64_t hash = 1469598103934665603ull;
        for (uint8_t byte : shot.Bytes()) hash = (hash ^ byte) * 1099511628211ull;
        return hash;
    };
    auto openAndClose = [&](uint64_t& firstFrame) {
        Engine::Random::Seed(7);
        gate->Show([](bool) {});
        RunFrames(1);
        firstFrame = fingerprint(Screenshot());
        RunSeconds(0.5); // popped in and settled at its own size
        Engine::GameObject* close = Engine::GameObject::Find("CloseButton");
        ASSERT_NE(close, nullptr);
        const Engine::Rect rect = close->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
        Tap(rect.x + rect.width / 2, rect.y + rect.height / 2);
        RunFrames(2);
        EXPECT_FALSE(gate->IsShown());
    };
    const double before = heapMiB();
    uint64_t first = 0, second = 0;
    openAndClose(first);
    const double afterFirst = heapMiB();
    openAndClose(second);
    const double afterSecond = heapMiB();
    // Closed, the gate keeps no GPU copy and no text picture (about 6 MiB when it kept them); what stays is the
    // fonts opened at the gate's sizes.
    EXPECT_NEAR(afterFirst, before, 1.0) << "heap in use before the first opening " << before << " MiB";
    EXPECT_NEAR(afterSecond, afterFirst, 0.25);

    EXPECT_EQ(first, second) << "the first frame of the second opening differs from the first";
}

} // namespace
