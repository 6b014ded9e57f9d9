// The studio's hidden panels are made without waiting for their pictures: a panel shown at once still shows its
// picture, and panels nobody opened get theirs as the loader thread decodes them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/TextureCache.h"
#include "engine/ui/Image.h"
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

} // namespace
