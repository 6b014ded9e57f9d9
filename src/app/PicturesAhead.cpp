/*
 * Registers a step that runs before each frame is drawn and has the texture cache hand decoded
 * pictures to the renderer, a limited number at a time.
 */
#include "app/PicturesAhead.h"

#include "engine/core/FrameSystems.h"
#include "engine/core/SceneManager.h"
#include "engine/io/TextureCache.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"

namespace Mooncap::App {

namespace {
constexpr const char* SYSTEM_NAME = "PicturesAhead";

void MakeSomeReady() {
    static int sceneSeen = 0;
    const int scene = Engine::SceneManager::ActiveSceneHandle();
    // The first call that sees a new scene handle only records it; work resumes on the next call
    // with the same handle.
    if (scene != sceneSeen) {
        sceneSeen = scene;
        return;
    }
    Engine::Renderer* renderer = Engine::Platform::Current().GetRenderer();
    if (!renderer) return;
    Engine::TextureCache::MakeReadyAhead(PICTURES_AHEAD_PER_FRAME,
                                         [renderer](Engine::Texture& texture) { renderer->PrepareAhead(texture); });
}
} // namespace

void InstallPicturesAhead() { Engine::FrameSystems::Add(Engine::FramePhase::BeforeRender, SYSTEM_NAME, MakeSomeReady); }

} // namespace Mooncap::App
