// Repacking a skin of 40 pictures that fill about 60% of a 1024 × 1024 atlas, against a memcpy of the
// atlas's 4 MiB measured in the same run. Goal: the repack's median at most 4 × the memcpy's median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/skeleton/SkinRepacker.h"

namespace {

using namespace Engine::Skeleton;

// Builds one skin of generated pictures and repacks it over and over, with a plain copy of the
// same number of bytes as the yardstick. The work is measured twice: first by the benchmark
// library, case by case, then by main's own loop, which interleaves the cases and prints the
// ratios. Both passes share one fixture, so they repack the same pictures. The ratios are printed
// only; the exit code does not depend on them.
constexpr int REGIONS = 40;
constexpr size_t ATLAS_BYTES = 1024 * 1024 * 4;

struct RepackFixture {
    std::vector<std::shared_ptr<Material>> materials;
    Skin skin{"CharacterSkin"};

    RepackFixture() {
        // Sides of 104..144 pixels: 40 of them cover about 0.6 of 1024 × 1024 with their padding.
        for (int i = 0; i < REGIONS; ++i) {
            // 41 is prime, so no two of the 40 pictures share a width or a height. Picture 0 is
            // 104 x 144; picture 6 is 104 + 42 % 41 = 105 wide and 144 - 66 % 41 = 119 high.
            const int width = 104 + (i * 7) % 41, height = 144 - (i * 11) % 41;
            Engine::Image image(width, height);
            auto bytes = image.Bytes();
            // The first byte equals the picture's index, so the pictures differ in content as well
            // as in size; the cast wraps the values at 256.
            for (size_t b = 0; b < bytes.size(); ++b) bytes[b] = static_cast<uint8_t>(b * 31 + static_cast<size_t>(i));
            auto material = Material::Create("picture", Engine::Texture::FromImage(std::move(image)));
            auto region = std::make_shared<RegionAttachment>("region");
            region->picture.Borrow(material);
            region->picture.pixelRect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
            region->width = static_cast<float>(width), region->height = static_cast<float>(height);
            skin.SetAttachment(i, "region", region);
            materials.push_back(std::move(material));
        }
    }
    double CoveredFraction() const {
        double area = 0;
        // Adds 4 pixels to each dimension for padding: picture 0 counts as 108 x 148 = 15984
        // pixels, about 1.5% of the atlas.
        for (const auto& m : materials) area += (m->GetTexture()->Width() + 4.0) * (m->GetTexture()->Height() + 4.0);
        return area / (1024.0 * 1024.0);
    }
};

// Built on the first call and kept until exit. The benchmarks call it before their timed loops, so
// making the pictures is not measured.
RepackFixture& Fixture() {
    static RepackFixture fixture;
    return fixture;
}

// The result goes out of scope in each iteration, so releasing it is part of the measured time.
void Repack(benchmark::State& state) {
    RepackFixture& fixture = Fixture();
    for (auto _ : state) {
        RepackResult result = RepackSkin(fixture.skin, "CharacterSkin", nullptr);
        benchmark::DoNotOptimize(result.atlas.get());
    }
}

// The same with the layout packed anew every time (the first repack of a new set of pictures).
void RepackWithoutLayoutCache(benchmark::State& state) {
    RepackFixture& fixture = Fixture();
    RepackSettings settings;
    settings.clearCache = true;
    for (auto _ : state) {
        RepackResult result = RepackSkin(fixture.skin, "CharacterSkin", nullptr, settings);
        benchmark::DoNotOptimize(result.atlas.get());
    }
}

void Memcpy4MiB(benchmark::State& state) {
    // Both buffers are filled here, so their memory has already been written once before the timed
    // copies begin.
    std::vector<uint8_t> from(ATLAS_BYTES, 7), to(ATLAS_BYTES);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), ATLAS_BYTES);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(Repack)->Unit(benchmark::kMicrosecond);
BENCHMARK(RepackWithoutLayoutCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(Memcpy4MiB)->Unit(benchmark::kMicrosecond);

// Takes a copy because nth_element reorders it. The element at size / 2 is the middle of an odd
// count (index 150 of 301) and the upper of the two middle ones for an even count; an empty list
// gives 0.
double Median(std::vector<double> times) {
    if (times.empty()) return 0;
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
    return times[times.size() / 2];
}

// Uses the steady clock, so a change of the system time cannot distort a sample.
template <typename Work> double Microseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The ratio itself: medians of runs taken in turn (memcpy, repack, fresh repack, memcpy, ...), so a
    // busy moment on a shared machine weighs on all of them alike.
    RepackFixture& fixture = Fixture();
    std::vector<uint8_t> from(ATLAS_BYTES, 7), to(ATLAS_BYTES);
    RepackSettings fresh;
    fresh.clearCache = true;
    int atlasSide = 0;
    std::vector<double> memcpyTimes, repackTimes, freshTimes;
    for (int i = 0; i < 301; ++i) {
        memcpyTimes.push_back(Microseconds([&] {
            std::memcpy(to.data(), from.data(), ATLAS_BYTES);
            benchmark::ClobberMemory();
        }));
        repackTimes.push_back(Microseconds([&] {
            RepackResult result = RepackSkin(fixture.skin, "CharacterSkin", nullptr);
            atlasSide = result.atlas ? result.atlas->Width() : 0;
        }));
        // Runs on rounds 0, 3, ... 300, which gives 101 samples, again an odd count with a true
        // middle.
        if (i % 3 == 0)
            freshTimes.push_back(Microseconds([&] { RepackSkin(fixture.skin, "CharacterSkin", nullptr, fresh); }));
    }
    const double memcpyUs = Median(memcpyTimes), repackUs = Median(repackTimes), freshUs = Median(freshTimes);
    std::printf("repack of %d pictures covering %.0f%% of 1024x1024 (atlas %d px): median %.1f us\n", REGIONS,
                fixture.CoveredFraction() * 100, atlasSide, repackUs);
    std::printf("memcpy of 4 MiB: median %.1f us\n", memcpyUs);
    std::printf("repack / memcpy = %.2f (goal: at most 4)\n", repackUs / memcpyUs);
    std::printf("repack packing its layout anew: median %.1f us, / memcpy = %.2f\n", freshUs, freshUs / memcpyUs);
    return 0;
}
