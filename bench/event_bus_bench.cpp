// Raising an event against calling the same listeners directly through their interface, with
// 1, 4 and 16 listeners. Prints raise / virtual-call-loop time ratios after the table, and counts
// heap allocations per raise (expected 0; the program exits with 1 otherwise).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/events/DressupEvents.h"
#include "core/events/EventRegister.h"
#include "core/events/PaintEvents.h"

#include "AllocationCounter.h"

namespace {

using Corvane::EventsManager::EventListener;
using Corvane::EventsManager::EventRegister;

// Two listener classes, alternated, as in the game where each record has listeners of several
// classes: the compiler cannot guess one target and turn either loop into inlined direct calls.
template <typename Record> class CountingListener : public EventListener<Record> {
public:
    void OnEvent(Record record) override {
        benchmark::DoNotOptimize(record);
        ++m_Calls;
    }

private:
    std::uint64_t m_Calls = 0;
};

template <typename Record> class OtherCountingListener : public EventListener<Record> {
public:
    void OnEvent(Record record) override {
        benchmark::DoNotOptimize(record);
        m_Calls += 2;
    }

private:
    std::uint64_t m_Calls = 0;
};

struct EnableScenario {
    using Record = Corvane::Dressup::Events::EnableInteraction;
    static void Raise() { Record::Trigger(true); }
    static Record Make() { return Record{.Enable = true}; }
};

// Carries a string: the clip name is copied into every listener's record.
struct FaceAnimationScenario {
    using Record = ::CharacterFaceAnimation;
    static void Raise() { Record::Trigger(Mooncap::Character::CharacterAnimation::Thinkging, "ILoveFacePaint"); }
    static Record Make() {
        return Record{.CharacterAnimation = Mooncap::Character::CharacterAnimation::Thinkging,
                      .AudioClipName = "ILoveFacePaint"};
    }
};

template <typename Scenario> using Listeners = std::vector<std::unique_ptr<EventListener<typename Scenario::Record>>>;

template <typename Scenario> Listeners<Scenario> MakeListeners(int count) {
    using Record = typename Scenario::Record;
    Listeners<Scenario> listeners;
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0)
            listeners.push_back(std::make_unique<CountingListener<Record>>());
        else
            listeners.push_back(std::make_unique<OtherCountingListener<Record>>());
    }
    return listeners;
}

template <typename Scenario> void Raise(benchmark::State& state) {
    auto listeners = MakeListeners<Scenario>(static_cast<int>(state.range(0)));
    for (auto& l : listeners) EventRegister::EventStartListening<typename Scenario::Record>(l.get());
    Scenario::Raise(); // the static instance's string reaches its capacity before counting starts

    const std::size_t before = ThreadAllocations();
    for (auto _ : state) Scenario::Raise();
    const std::size_t allocations = ThreadAllocations() - before;

    state.counters["allocs_per_raise"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    for (auto& l : listeners) EventRegister::EventStopListening<typename Scenario::Record>(l.get());
}

// The baseline: one call through the listener interface per listener, each with its own copy.
template <typename Scenario> void VirtualLoop(benchmark::State& state) {
    auto listeners = MakeListeners<Scenario>(static_cast<int>(state.range(0)));
    std::vector<EventListener<typename Scenario::Record>*> targets;
    for (auto& l : listeners) targets.push_back(l.get());
    typename Scenario::Record record = Scenario::Make();

    for (auto _ : state) {
        benchmark::DoNotOptimize(targets.data());
        for (EventListener<typename Scenario::Record>* target : targets) target->OnEvent(record);
        benchmark::ClobberMemory();
    }
}

// Shows the usual table, then one ratio per raise benchmark against its baseline.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // Ratios of single runs and of means and medians; a ratio of spreads means nothing.
            const bool comparable =
                run.run_type == Run::RT_Iteration || run.aggregate_name == "mean" || run.aggregate_name == "median";
            if (!comparable) continue;
            const std::string name = run.benchmark_name();
            if (m_Times.emplace(name, run.GetAdjustedCPUTime()).second) m_Order.push_back(name);
            auto allocs = run.counters.find("allocs_per_raise");
            if (allocs != run.counters.end() && allocs->second.value > 0) m_Allocated = true;
        }
    }

    void Finalize() override {
        std::printf("\nraise / virtual-call loop (goal <= 2.0)\n");
        const std::string raise = "Raise/";
        for (const std::string& name : m_Order) {
            if (name.rfind(raise, 0) != 0) continue;
            const auto baseline = m_Times.find("VirtualLoop/" + name.substr(raise.size()));
            if (baseline == m_Times.end() || baseline->second <= 0) continue;
            std::printf("  %-40s %5.2f\n", name.c_str(), m_Times[name] / baseline->second);
        }
        std::printf("allocations per raise: %s\n", m_Allocated ? "SOME (expected none)" : "0");
        std::fflush(stdout);
        ConsoleReporter::Finalize();
    }

    bool Allocated() const { return m_Allocated; }

private:
    std::map<std::string, double> m_Times; // CPU time per iteration, by benchmark name
    std::vector<std::string> m_Order;      // names in the order they ran
    bool m_Allocated = false;
};

template <typename Scenario> void Register(const char* record) {
    for (const char* kind : {"Raise", "VirtualLoop"}) {
        const std::string name = std::string(kind) + "/" + record;
        auto* bench = kind == std::string("Raise") ? benchmark::RegisterBenchmark(name.c_str(), Raise<Scenario>)
                                                   : benchmark::RegisterBenchmark(name.c_str(), VirtualLoop<Scenario>);
        bench->Arg(1)->Arg(4)->Arg(16);
    }
}

} // namespace

int main(int argc, char** argv) {
    Register<EnableScenario>("EnableInteraction");
    Register<FaceAnimationScenario>("CharacterFaceAnimation");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Allocated() ? 1 : 0;
}
