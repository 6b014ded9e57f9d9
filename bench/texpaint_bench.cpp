// Painting on a 1024 x 1024 picture: soft round brush dabs of 64 and 128 pixels, an erasing dab and a stamp,
// each as pixels per second beside a memcpy of the whole picture in the same run (the goal is at least a
// quarter of memcpy's pixel rate), and a frame of 64 dabs of 128 pixels along a stroke (goal: under 2 ms).
// EraseDabWide and EraseDabOnePlace are diagnostics of the erase case (no goals). Counts heap allocations while
// dabs are laid (expected 0; the program exits with 1 otherwise).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/texpaint/BrushDab.h"
#include "engine/texpaint/PaintCanvas.h"
#include "engine/texpaint/SoftRoundTip.h"
#include "engine/texpaint/StrokePath.h"

#include "AllocationCounter.h"

namespace {

using namespace Engine;
using namespace Engine::TexPaint;

constexpr int SIDE = 1024;
bool g_AllocationFailure = false;

Image Picture(int width = SIDE) {
    Image image(width, SIDE);
    uint8_t* p = image.Bytes().data();
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < width; ++x, p += 4) {
            p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y), p[2] = 200, p[3] = 255;
        }
    return image;
}

// A pumpkin-coloured round stamp with a darker rim, 128 pixels.
Image StampImage() {
    Image stamp = MakeSoftRoundTip(128, 0.9f);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            Color c = stamp.GetPixel(x, y);
            const float dx = static_cast<float>(x) - 63.5f, dy = static_cast<float>(y) - 63.5f;
            const bool rim = dx * dx + dy * dy > 54.0f * 54.0f;
            stamp.SetPixel(x, y, rim ? Color{0.4f, 0.2f, 0.1f, c.a} : Color{0.95f, 0.55f, 0.15f, c.a});
        }
    return stamp;
}

// A 256 px picture with hard edges and colour everywhere, like a stamp drawn at its largest.
Image StampImage256() {
    Image stamp(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const float dx = static_cast<float>(x) - 127.5f, dy = static_cast<float>(y) - 127.5f;
            const float a = dx * dx + dy * dy < 120.0f * 120.0f ? 1.0f : 0.0f;
            stamp.SetPixel(x, y, {static_cast<float>(x) / 255, static_cast<float>(y) / 255, 0.5f, a});
        }
    return stamp;
}

// Dab centres wandering over the picture so that every dab lies wholly on it (its full pixel count is laid).
std::vector<Vector2> Centres(int dabSide) {
    std::vector<Vector2> centres;
    const float margin = static_cast<float>(dabSide);
    for (int i = 0; i < 97; ++i) {
        const float t = static_cast<float>(i) / 97;
        centres.push_back(
            {margin + (SIDE - 2 * margin) * t, margin + (SIDE - 2 * margin) * (0.5f + 0.45f * std::sin(t * 19))});
    }
    return centres;
}

void LayDabs(benchmark::State& state, const BrushDab& dab, int width = SIDE) {
    PaintCanvas canvas(Picture(width));
    const std::vector<Vector2> centres = Centres(std::max(dab.Width(), dab.Height()));
    size_t next = 0;
    const std::size_t before = ThreadAllocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(canvas.LayDab(dab, centres[next]));
        next = next + 1 == centres.size() ? 0 : next + 1;
    }
    const std::size_t allocations = ThreadAllocations() - before;
    state.counters["allocations_per_dab"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (allocations != 0) g_AllocationFailure = true;
    state.SetItemsProcessed(state.iterations() * dab.Width() * dab.Height());
}

void MemcpySurface(benchmark::State& state) {
    std::vector<uint8_t> from(static_cast<size_t>(SIDE) * SIDE * 4, 7), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * SIDE * SIDE);
}

void SoftRoundDab(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    BrushDab dab;
    dab.Prepare(MakeSoftRoundTip(64), side, side, {0.9f, 0.2f, 0.4f, 1}, false);
    LayDabs(state, dab);
}

void EraseDab(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    BrushDab dab;
    dab.Prepare(MakeSoftRoundTip(64), side, side, Color::White(), true);
    LayDabs(state, dab);
}

// Diagnostic: the erase case on a picture 1040 pixels wide, so its rows are not a whole 4 KiB apart and the rows
// of a dab fall into different cache sets.
void EraseDabWide(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    BrushDab dab;
    dab.Prepare(MakeSoftRoundTip(64), side, side, Color::White(), true);
    LayDabs(state, dab, static_cast<int>(state.range(1)));
}

// Diagnostic: the same dab laid again and again at one place, so both pictures' rows stay in the cache (the
// second argument is the picture's width).
void EraseDabOnePlace(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    BrushDab dab;
    dab.Prepare(MakeSoftRoundTip(64), side, side, Color::White(), true);
    PaintCanvas canvas(Picture(static_cast<int>(state.range(1))));
    for (auto _ : state) benchmark::DoNotOptimize(canvas.LayDab(dab, {500, 500}));
    state.SetItemsProcessed(state.iterations() * side * side);
}

void Stamp(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    BrushDab dab;
    dab.Prepare(StampImage(), side, side, Color::White(), false);
    LayDabs(state, dab);
}

// Preparing a brush tip (a tool, tip or size change): the built-in 64 px tip and a 256 px stamp picture made
// ready at 256 px, the largest dab the paint screen asks for. Goal: at most 2 ms.
void PrepareTip(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const Image tip = state.range(1) == 0 ? MakeSoftRoundTip(64) : StampImage256();
    BrushDab dab;
    for (auto _ : state) {
        dab.Prepare(tip, side, side, {0.9f, 0.3f, 0.2f, 1}, false);
        benchmark::DoNotOptimize(dab.ColourRow(0));
    }
}

// One frame's painting: a stroke of 64 dabs of 128 pixels walked along the finger's path, then the changed
// rectangle handed to the texture.
void FrameOf64Dabs(benchmark::State& state) {
    PaintCanvas canvas(Picture());
    BrushDab dab;
    dab.Prepare(MakeSoftRoundTip(64), 128, 128, {0.2f, 0.5f, 0.9f, 1}, false);
    const float spacing = 0.12f * 128;
    int dabs = 0;
    const std::size_t before = ThreadAllocations();
    for (auto _ : state) {
        StrokePath path;
        dabs = 0;
        auto lay = [&](Vector2 at) {
            canvas.LayDab(dab, at);
            ++dabs;
        };
        path.Begin({64, 200}, lay);
        // Seven finger positions along a straight line, nine spacings apart: 63 spacings, 64 dabs in all.
        for (int i = 1; i <= 7; ++i) path.LineTo({64 + spacing * 9 * static_cast<float>(i) + 0.01f, 200}, spacing, lay);
        benchmark::DoNotOptimize(canvas.SubmitChanges());
    }
    const std::size_t allocations = ThreadAllocations() - before;
    if (allocations != 0) g_AllocationFailure = true;
    state.counters["dabs_per_frame"] = dabs;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.SetItemsProcessed(state.iterations() * dabs * 128 * 128);
}

// The undo bookkeeping of one stroke, at the stroke's two ends (not per frame): the copy of the picture when
// the finger goes down, the comparison and the changed rectangle kept when it lifts, and one undo, for a
// stroke of 16 dabs of 32 pixels across a face picture of the given size. Goal: under 1 ms, far inside the
// 2 ms of a painting frame.
void UndoStep(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    Image face(width, height);
    face.Bytes()[0] = 1;
    for (size_t i = 3; i < face.Bytes().size(); i += 4) face.Bytes()[i] = 255;
    PaintCanvas canvas(face);
    BrushDab dab;
    dab.Prepare(MakeSoftRoundTip(64), 32, 32, {0.9f, 0.2f, 0.3f, 1}, false);
    for (auto _ : state) {
        canvas.BeginStep();
        for (int i = 0; i < 16; ++i)
            canvas.LayDab(dab, {static_cast<float>(width) * (0.1f + 0.05f * static_cast<float>(i)),
                                static_cast<float>(height) / 2});
        benchmark::DoNotOptimize(canvas.EndStep());
        benchmark::DoNotOptimize(canvas.Undo());
    }
}

BENCHMARK(MemcpySurface);
BENCHMARK(SoftRoundDab)->Arg(64)->Arg(128);
BENCHMARK(EraseDab)->Arg(32)->Arg(64)->Arg(128);
BENCHMARK(EraseDabWide)->Args({32, 1040})->Args({64, 1040});
BENCHMARK(EraseDabOnePlace)->Args({32, 1024})->Args({64, 1024});
BENCHMARK(Stamp)->Arg(128);
BENCHMARK(FrameOf64Dabs)->Unit(benchmark::kMillisecond);
BENCHMARK(UndoStep)->Args({150, 120})->Args({390, 312})->Unit(benchmark::kMicrosecond);
BENCHMARK(PrepareTip)->Args({256, 0})->Args({256, 1})->Args({64, 1})->Unit(benchmark::kMillisecond);

// Prints the usual table, then each painting rate as a multiple of memcpy's and the frame time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // With repetitions, the median stands for the case; the mean, spread and other aggregates are no
            // rates or times of a run.
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median") continue;
            const std::string name = run.run_name.str();
            const auto items = run.counters.find("items_per_second");
            if (items != run.counters.end()) m_Rates[name] = items->second.value;
            if (name.rfind("FrameOf64Dabs", 0) == 0) m_FrameMs = run.GetAdjustedRealTime();
        }
    }
    void Summary() const {
        const auto memcpy = m_Rates.find("MemcpySurface");
        if (memcpy == m_Rates.end()) return;
        std::printf("\nPixel rates against memcpy of the 1024x1024 surface (%.0f Mpixel/s), goal >= 0.25x:\n",
                    memcpy->second / 1e6);
        for (const auto& [name, rate] : m_Rates) {
            if (name == "MemcpySurface") continue;
            std::printf("  %-22s %8.0f Mpixel/s  %5.2fx memcpy\n", name.c_str(), rate / 1e6, rate / memcpy->second);
        }
        if (m_FrameMs >= 0) std::printf("A frame of 64 dabs of 128 px: %.3f ms (goal < 2 ms)\n", m_FrameMs);
    }

private:
    std::map<std::string, double> m_Rates;
    double m_FrameMs = -1;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Summary();
    benchmark::Shutdown();
    if (g_AllocationFailure) {
        std::fprintf(stderr, "laying a dab allocated memory\n");
        return 1;
    }
    return 0;
}
