// Resuming routines that wait for the next frame, against a loop of plain virtual calls on as many
// objects. Counts heap allocations per resume (expected 0; the program exits with 1 otherwise).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

#include "AllocationCounter.h"

namespace {

// Times resuming suspended coroutines against plain virtual calls on as many objects. Ticker
// carries both workloads, an endless routine and a virtual method, and both raise the same
// counter. RoutineResume steps the scheduler by hand, with no application loop around it, and sets
// a flag that main turns into the exit code once the benchmarks have run. Each benchmark creates
// its own tickers in the current world and resets it at the end, so they do not pile up from one
// run to the next.
class Ticker : public Engine::Component {
public:
    Engine::Routine Forever() {
        while (true) {
            ++ticks;
            co_await Engine::NextFrame{};
        }
    }
    virtual void Tick() { ++ticks; }
    long ticks = 0;
};

bool g_AllocationFailure = false;

void RoutineResume(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<Ticker*> tickers;
    for (int i = 0; i < count; ++i) {
        Ticker* t = Engine::GameObject::Create("ticker")->AddComponent<Ticker>();
        t->StartRoutine(t->Forever());
        tickers.push_back(t);
    }
    Engine::RoutineScheduler& scheduler = Engine::RoutineScheduler::Current();
    // Each pass moves on by one before BeginFrame, so the scheduler sees 1001, 1002 and so on,
    // never the same frame twice.
    uint64_t frame = 1000;
    // Read after the setup, so creating objects, starting routines and growing the vector do not
    // count.
    const std::size_t before = ThreadAllocations();
    for (auto _ : state) {
        ++frame;
        scheduler.BeginFrame(frame, static_cast<double>(frame));
        scheduler.ResumeTimed();
    }
    const std::size_t allocations = ThreadAllocations() - before;
    state.counters["allocations_per_resume"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * count);
    // Tests the raw count, as the average can look like nothing: one allocation in 1000 passes
    // over 256 tickers is about 0.000004.
    if (allocations != 0) g_AllocationFailure = true;
    state.SetItemsProcessed(state.iterations() * count);
    Engine::World::Current().Reset();
}

void VirtualCallLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<Ticker*> tickers;
    for (int i = 0; i < count; ++i) tickers.push_back(Engine::GameObject::Create("ticker")->AddComponent<Ticker>());
    for (auto _ : state) {
        for (Ticker* t : tickers) t->Tick();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
    Engine::World::Current().Reset();
}

BENCHMARK(RoutineResume)->Arg(1)->Arg(16)->Arg(256);
BENCHMARK(VirtualCallLoop)->Arg(1)->Arg(16)->Arg(256);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_AllocationFailure) {
        std::fprintf(stderr, "routine resume allocated memory\n");
        return 1;
    }
    return 0;
}
