// Any bytes through the rig loader; whatever loads must pose and play every animation without fault.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/RigLoader.h"
#include "engine/skeleton/Skeleton.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every refused input logs a line; printing them would slow the fuzzer to a crawl.
    Engine::Log::SetSink([](Engine::LogLevel, const std::string&) {});
    Engine::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace Engine::Skeleton;
    // Pictures exist for every name but have no texture, so sizes come from the file alone.
    const PictureLookup pictures = [](const std::string& name) { return Material::Create(name, nullptr); };
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    std::shared_ptr<const SkeletonData> data = ParseRig(text, "fuzz.json", pictures);
    if (!data) return 0;

    Skeleton skeleton(data);
    AnimationState state(data);
    state.SubscribeEvent([](TrackEntry& entry, const EventData&) { (void)entry.IsComplete(); });
    for (const auto& skin : data->skins) {
        skeleton.SetSkin(skin);
        skeleton.SetSlotsToSetupPose();
    }
    for (const Animation& animation : data->animations) {
        for (bool loop : {false, true}) {
            if (!state.SetAnimation(0, animation.Name(), loop)) __builtin_trap();
            for (float step : {0.0f, 0.1f, 0.7f, 3.0f}) {
                state.Update(step);
                state.Apply(skeleton);
                skeleton.UpdateWorldTransform();
                state.DeliverNotifications();
            }
        }
    }
    return 0;
}
