// Updating and preparing the draw data of 10 rigs of 40 bones and 40 slots, as one frame's animation and
// render preparation. Goal: under 1 ms a frame, and no heap allocation after the first frame (counted by
// the replaced operator new of AllocationCounter.h; the program exits with 1 when any happens).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include "AllocationCounter.h"

namespace {

using namespace Engine::Skeleton;

// Builds one rig in code, shares its data between ten animated objects and times whole frames of
// them. MakeRigData makes the skeleton, its skin and a looping animation; Scene attaches them to
// the objects and counts the callbacks; Scene::Frame moves the clock, advances the rigs and then
// prepares their draw data. TenRigsFrame runs one frame before it reads the allocation count, and
// leaves any later allocation in a flag that main turns into the exit code.
constexpr int RIGS = 10;
constexpr int BONES = 40;
constexpr int SLOTS = 40;

// A tree of 40 bones (each bone's parent is half its index), one slot per bone, regions of one shared
// picture sheet and every fourth slot a mesh; a looping animation keys every bone and some slots, with an event.
std::shared_ptr<SkeletonData> MakeRigData() {
    auto data = std::make_shared<SkeletonData>();
    data->name = "bench";
    Engine::Image sheet(256, 256);
    auto material = Material::Create("sheet", Engine::Texture::FromImage(std::move(sheet), "sheet"));
    data->materials.push_back(material);
    auto skin = std::make_shared<Skin>(SkeletonData::DEFAULT_SKIN_NAME);
    for (int b = 0; b < BONES; ++b) {
        BoneData bone;
        bone.name = "bone" + std::to_string(b);
        // The root needs its own case, as 0 / 2 would make it its own parent. Every other parent
        // has a lower index than its child, so parents stand first in the list. The deepest chains
        // take six steps to the root: 39, 19, 9, 4, 2, 1, 0.
        bone.parent = b == 0 ? -1 : b / 2;
        bone.x = b == 0 ? 0 : 20, bone.y = 10, bone.rotation = static_cast<float>(b % 7) * 5;
        data->bones.push_back(bone);
    }
    for (int s = 0; s < SLOTS; ++s) {
        SlotData slot;
        slot.name = "slot" + std::to_string(s);
        // Gives one slot per bone while the two counts are equal; with more slots than bones it
        // wraps round to the first bones.
        slot.bone = s % BONES;
        slot.attachmentName = "picture";
        data->slots.push_back(slot);
        // Cells of 32 pixels, eight to a row: slot 39 is column 7, row 4, at (224, 128). The 256
        // pixel sheet has room for 64 slots.
        const Engine::Rect rect{static_cast<float>((s % 8) * 32), static_cast<float>((s / 8) * 32), 32, 32};
        if (s % 4 == 3) {
            auto mesh = std::make_shared<MeshAttachment>("picture");
            mesh->picture.Borrow(material);
            mesh->picture.pixelRect = rect;
            // A square of four corners with a fifth vertex in the middle, cut into four triangles
            // that meet there. The picture's v runs against y: the corners at y = -16 have v = 1.
            mesh->SetGeometry({{-16, -16}, {16, -16}, {16, 16}, {-16, 16}, {0, 0}},
                              {{0, 1}, {1, 1}, {1, 0}, {0, 0}, {0.5f, 0.5f}}, {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4});
            skin->SetAttachment(s, "picture", mesh);
        } else {
            auto region = std::make_shared<RegionAttachment>("picture");
            region->picture.Borrow(material);
            region->picture.pixelRect = rect;
            region->width = region->height = 32;
            // Both kinds are stored under the name the slot asks for in attachmentName, so a slot
            // shows a mesh or a region by its index alone.
            skin->SetAttachment(s, "picture", region);
        }
    }
    data->skins.push_back(skin);
    data->SetDefaultSkin(skin);
    data->events.push_back({"Beat"});

    Animation dance("Dance", 1.0f);
    for (int b = 0; b < BONES; ++b) {
        BoneTimeline timeline;
        timeline.bone = b;
        // The last key returns to the first one's angle, so the rotation does not jump when the
        // animation loops.
        timeline.rotate = {{0, 0, CurveKind::Smooth}, {0.5f, 20, CurveKind::Linear}, {1, 0, CurveKind::Linear}};
        if (b % 3 == 0) timeline.translate = {{0, 0, 0, CurveKind::Linear}, {1, 5, 5, CurveKind::Linear}};
        if (b % 5 == 0) timeline.scale = {{0, 1, 1, CurveKind::Stepped}, {0.5f, 1.1f, 1.1f, CurveKind::Linear}};
        dance.bones.push_back(std::move(timeline));
    }
    // Slots 0, 4 and so on to 36. The meshes sit at 3, 7, 11 and so on, so only regions change
    // colour.
    for (int s = 0; s < SLOTS; s += 4) {
        SlotTimeline timeline;
        timeline.slot = s;
        timeline.color = {{0, Engine::Color::White(), CurveKind::Linear},
                          {1, Engine::Color(1, 0.5f, 0.5f, 0.8f), CurveKind::Linear}};
        // Names the attachment the slot already has, so the timeline is there to be applied but
        // the picture stays the same.
        timeline.attachment = {{0, "picture"}};
        dance.slots.push_back(std::move(timeline));
    }
    // Both entries refer to event 0, the "Beat" added above, so each rig meets two events in a
    // loop of one second.
    dance.events = {{0.25f, 0}, {0.75f, 0}};
    data->animations.push_back(std::move(dance));
    return data;
}

struct Scene {
    std::vector<SkeletonAnimation*> rigs;
    long events = 0, completes = 0;
    Scene() {
        auto data = MakeRigData();
        for (int i = 0; i < RIGS; ++i) {
            Engine::GameObject* object = Engine::GameObject::Create("rig" + std::to_string(i));
            object->transform().SetLocalPosition({static_cast<float>(i), 0, 0});
            auto* rig = object->AddComponent<SkeletonAnimation>();
            rig->SetSkeletonData(data);
            rig->GetAnimationState()->SetAnimation(0, "Dance", true);
            // The callbacks hold this Scene's address, so it must not be copied or moved, and must
            // outlive the rigs' use of them.
            rig->GetAnimationState()->SubscribeEvent([this](TrackEntry&, const EventData&) { ++events; });
            rig->GetAnimationState()->SubscribeComplete([this](TrackEntry&) { ++completes; });
            rigs.push_back(rig);
        }
    }
    void Frame() {
        // A fixed step keeps the work per frame independent of the machine's speed: about 60
        // frames make one loop of the animation.
        Engine::Time::BeginFrame(1.0f / 60);
        for (SkeletonAnimation* rig : rigs) rig->Advance(Engine::Time::DeltaTime());
        for (SkeletonAnimation* rig : rigs) rig->PrepareDrawData();
    }
};

bool g_AllocationFailure = false;

void TenRigsFrame(benchmark::State& state) {
    Scene scene;
    scene.Frame(); // the first frame grows the buffers
    const std::size_t before = ThreadAllocations();
    for (auto _ : state) {
        scene.Frame();
        benchmark::DoNotOptimize(scene.rigs.back()->Vertices().data());
    }
    const std::size_t allocations = ThreadAllocations() - before;
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    // A total since the Scene was made, including the frame before the measurement, so it grows
    // with the number of iterations.
    state.counters["events"] = static_cast<double>(scene.events);
    state.counters["vertices_per_rig"] = static_cast<double>(scene.rigs.back()->Vertices().size());
    if (allocations != 0) g_AllocationFailure = true;
    // Runs while scene still exists, because the rigs' callbacks point into it.
    Engine::World::Current().Reset();
}

BENCHMARK(TenRigsFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_AllocationFailure) {
        std::fprintf(stderr, "updating the rigs allocated memory after the first frame\n");
        return 1;
    }
    return 0;
}
