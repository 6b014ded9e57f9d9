/*
 * Drives the process-wide event registry through raises, registrations and removals, and checks
 * who is called and in what order. The listeners are Recorder objects that append their name to a
 * call log local to the test, so a raise is verified by comparing that log with the expected
 * sequence. Their hooks run inside the raise, which lets a test change the list or throw while it
 * is still being walked. Each test uses its own record type and leaves no listener registered
 * under it when it ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EventListener.h"
#include "core/events/EventManager.h"
#include "core/events/EventRegister.h"
#include "engine/core/Log.h"

using Corvane::EventsManager::EventListener;
using Corvane::EventsManager::EventManager;
using Corvane::EventsManager::EventRegister;

namespace {

// Each test raises its own record type, so the process-wide registry starts empty for it.
template <int Id> struct Ping { int Value = 0; };

// Writes its name to a shared call log on every raise, then runs an optional hook.
template <typename Record> class Recorder : public EventListener<Record> {
public:
    // The log is held by reference, so it must be declared before the recorder and outlive it.
    Recorder(std::string name, std::vector<std::string>& calls) : m_Name(std::move(name)), m_Calls(calls) {}

    // The name and the record are stored before the hook runs. A hook that throws, stops this
    // listener or edits the record therefore still leaves the call logged and the received value
    // intact.
    void OnEvent(Record record) override {
        m_Calls.push_back(m_Name);
        Received.push_back(record);
        // The check is needed because calling an empty std::function throws
        // std::bad_function_call.
        if (Hook) Hook(record);
    }

    void Start() { EventRegister::EventStartListening<Record>(this); }
    void Stop() { EventRegister::EventStopListening<Record>(this); }

    std::vector<Record> Received;
    std::function<void(Record&)> Hook; // gets the listener's own copy

private:
    std::string m_Name;
    std::vector<std::string>& m_Calls;
};

using Calls = std::vector<std::string>;

TEST(EventBus, RaiseWithoutListenersDoesNothing) {
    using Record = Ping<1>;
    // A raise for a type nobody listens to must not create a list as a side effect, which the next
    // check would show.
    EventManager::TriggerEvent(Record{});
    EXPECT_FALSE(EventManager::HasListenerList<Record>());

    Calls calls;
    Recorder<Record> a("A", calls);
    a.Start();
    a.Stop();
    EXPECT_FALSE(EventManager::HasListenerList<Record>()) << "the last listener leaving removes the key";
    EventManager::TriggerEvent(Record{});
    EXPECT_TRUE(calls.empty());

    // The key can come back later.
    a.Start();
    EventManager::TriggerEvent(Record{});
    EXPECT_EQ(calls, Calls{"A"});
    a.Stop();
}

TEST(EventBus, DoubleRegistrationHoldsTheListenerOnce) {
    using Record = Ping<2>;
    Calls calls;
    Recorder<Record> a("A", calls);
    a.Start();
    a.Start();
    // The second Start must add nothing. A duplicate entry would call A twice per raise, and might
    // stay behind after the single Stop below.
    EXPECT_EQ(EventManager::ListenerCount<Record>(), 1u);
    EventManager::TriggerEvent(Record{});
    EXPECT_EQ(calls, Calls{"A"});

    a.Stop();
    EXPECT_FALSE(EventManager::SubscriptionExists<Record>(&a));
    EXPECT_FALSE(EventManager::HasListenerList<Record>());
}

TEST(EventBus, RemovingAnUnregisteredListenerChangesNothing) {
    using Record = Ping<3>;
    Calls calls;
    Recorder<Record> a("A", calls), b("B", calls);
    // Removal can miss in two ways, and both must leave the registry alone: here there is no list
    // for the type at all, and further down there is a list that holds only A.
    b.Stop(); // type has no list yet
    a.Start();
    b.Stop(); // not in the list
    EXPECT_EQ(EventManager::ListenerCount<Record>(), 1u);
    EXPECT_TRUE(EventManager::SubscriptionExists<Record>(&a));
    EXPECT_FALSE(EventManager::SubscriptionExists<Record>(&b));
    a.Stop();
}

TEST(EventBus, ListenersAreCalledInRegistrationOrderWithTheirOwnCopy) {
    using Record = Ping<4>;
    Calls calls;
    Recorder<Record> a("A", calls), b("B", calls), c("C", calls);
    a.Start();
    b.Start();
    c.Start();
    // The raise carries 7. A receives 7 and overwrites it with 99, yet B and C must still read 7,
    // so no listener may be handed a reference to a shared record.
    a.Hook = [](Record& r) { r.Value = 99; }; // changes only A's copy
    EventManager::TriggerEvent(Record{7});
    EXPECT_EQ(calls, (Calls{"A", "B", "C"}));
    // This one asserts rather than expects, because the next line indexes element 0.
    ASSERT_EQ(b.Received.size(), 1u);
    EXPECT_EQ(b.Received[0].Value, 7);
    EXPECT_EQ(c.Received[0].Value, 7);

    // Stopping the middle one keeps the order of the others.
    b.Stop();
    calls.clear();
    EventManager::TriggerEvent(Record{});
    EXPECT_EQ(calls, (Calls{"A", "C"}));
    a.Stop();
    c.Stop();
}

TEST(EventBus, ListenerStoppingItselfMidRaiseMakesTheNextOneSkipThatRaise) {
    using Record = Ping<5>;
    Calls calls;
    Recorder<Record> a("A", calls), b("B", calls), c("C", calls);
    a.Start();
    b.Start();
    c.Start();
    // Traced: the list is A, B, C and index 0 is running. A removes itself, which leaves B, C, and
    // the walk goes on to index 1, which is now C. B misses this raise only and is called first in
    // the next one.
    a.Hook = [&](Record&) { a.Stop(); };
    EventManager::TriggerEvent(Record{});
    EXPECT_EQ(calls, (Calls{"A", "C"})) << "B moved to A's index, which was already visited";

    calls.clear();
    EventManager::TriggerEvent(Record{});
    EXPECT_EQ(calls, (Calls{"B", "C"}));
    b.Stop();
    c.Stop();
}

TEST(EventBus, ListenerAddedMidRaiseIsCalledInTheSameRaise) {
    using Record = Ping<6>;
    Calls calls;
    Recorder<Record> a("A", calls), b("B", calls), c("C", calls), d("D", calls);
    a.Start();
    b.Start();
    c.Start();
    // D is appended at index 3 while index 0 is running. The walk has to compare its index with
    // the current length, since a length of 3 fixed at the start would miss D.
    a.Hook = [&](Record&) { d.Start(); };
    EventManager::TriggerEvent(Record{});
    EXPECT_EQ(calls, (Calls{"A", "B", "C", "D"}));
    for (auto* r : {&a, &b, &c, &d}) r->Stop();
}

TEST(EventBus, ManyListenersAddedMidRaiseSurviveTheListGrowing) {
    using Record = Ping<7>;
    Calls calls;
    Recorder<Record> a("A", calls);
    std::vector<std::unique_ptr<Recorder<Record>>> added;
    // The recorders are built up front and held by pointer, because the bus registers their
    // addresses and those must not move while this vector grows.
    for (int i = 0; i < 64; ++i) added.push_back(std::make_unique<Recorder<Record>>("X", calls));
    a.Start();
    // The list grows from 1 entry to 65 inside the first call. A raise that kept an iterator or
    // reference into a vector across OnEvent would be left dangling once the storage is
    // reallocated.
    a.Hook = [&](Record&) {
        for (auto& r : added) r->Start();
    };
    EventManager::TriggerEvent(Record{});
    // One call for A plus 64 for the added ones, all within the same raise.
    EXPECT_EQ(calls.size(), 65u);
    a.Stop();
    for (auto& r : added) r->Stop();
}

TEST(EventBus, LastListenerLeavingMidRaiseEndsItAndANewListIsNotWalked) {
    using Record = Ping<8>;
    Calls calls;
    Recorder<Record> a("A", calls), e("E", calls), f("F", calls);
    a.Start();
    // A empties the list (its key goes), and a new list is started under the same key: the raise
    // that was walking the old list ends, even though the new one is longer than A's index.
    a.Hook = [&](Record&) {
        a.Stop();
        EXPECT_FALSE(EventManager::HasListenerList<Record>());
        // The new list holds E at index 0 and F at index 1. A raise that merely looked the key up
        // again and carried on at index 1 would call F, so it has to notice that its own list is
        // gone.
        e.Start();
        f.Start();
    };
    EventManager::TriggerEvent(Record{});
    EXPECT_EQ(calls, Calls{"A"});

    calls.clear();
    EventManager::TriggerEvent(Record{});
    EXPECT_EQ(calls, (Calls{"E", "F"}));
    e.Stop();
    f.Stop();
}

TEST(EventBus, FailureInAListenerEndsTheRaiseAndReachesTheRaiser) {
    using Record = Ping<9>;
    Calls calls;
    Recorder<Record> a("A", calls), b("B", calls), c("C", calls);
    a.Start();
    b.Start();
    c.Start();
    b.Hook = [](Record&) { throw std::runtime_error("listener failed"); };
    // The exception must pass through TriggerEvent unchanged. B is logged because it records
    // before its hook throws, while C comes later in the list and is never reached.
    EXPECT_THROW(EventManager::TriggerEvent(Record{}), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"A", "B"}));

    // The registry is as it was: the same three, in order.
    EXPECT_EQ(EventManager::ListenerCount<Record>(), 3u);
    // Without clearing the hook the next raise would throw again.
    b.Hook = nullptr;
    calls.clear();
    EventManager::TriggerEvent(Record{});
    EXPECT_EQ(calls, (Calls{"A", "B", "C"}));
    for (auto* r : {&a, &b, &c}) r->Stop();
}

TEST(EventBus, FailureAfterTheKeyWasRemovedMidRaiseLeavesTheBusUsable) {
    using Record = Ping<10>;
    Calls calls;
    Recorder<Record> a("A", calls);
    a.Start();
    a.Hook = [&](Record&) {
        // The list disappears while the raise is still on the stack, and the exception then
        // unwinds through that raise. Whatever it does on the way out must not depend on the list
        // still existing.
        a.Stop();
        throw std::runtime_error("after leaving");
    };
    EXPECT_THROW(EventManager::TriggerEvent(Record{}), std::runtime_error);
    EXPECT_FALSE(EventManager::HasListenerList<Record>());

    a.Hook = nullptr;
    a.Start();
    calls.clear();
    EventManager::TriggerEvent(Record{});
    EXPECT_EQ(calls, Calls{"A"});
    a.Stop();
}

TEST(EventBus, DestroyedListenerLeavesTheBus) {
    using Record = Ping<11>;
    Calls calls;
    // A and B live on the heap so that they can be destroyed at a chosen moment, B even in the
    // middle of a raise.
    auto a = std::make_unique<Recorder<Record>>("A", calls);
    auto b = std::make_unique<Recorder<Record>>("B", calls);
    Recorder<Record> c("C", calls);
    a->Start();
    b->Start();
    c.Start();
    // A destroys B, still registered, during the raise: B is not called, C still is.
    a->Hook = [&](Record&) { b.reset(); };
    // Traced: A runs at index 0 and B is taken out of index 1, so C slides from 2 to 1 and is
    // visited next. Removing an entry behind the current one skips nobody, unlike a listener that
    // removes itself.
    EventManager::TriggerEvent(Record{});
    EXPECT_EQ(calls, (Calls{"A", "C"}));

    // There is no Stop for A here: destroying it must be enough to take it off the list.
    a.reset();
    c.Stop();
    EXPECT_FALSE(EventManager::HasListenerList<Record>());
}

// One object listening for two record types: one entry per type, each with its own OnEvent.
class TwoTypeListener : public EventListener<Ping<12>>, public EventListener<Ping<13>> {
public:
    // Both handlers add instead of assigning, so a delivery that came twice or went to the wrong
    // type would show in the totals.
    void OnEvent(Ping<12> r) override { Twelve += r.Value; }
    void OnEvent(Ping<13> r) override { Thirteen += r.Value; }
    int Twelve = 0;
    int Thirteen = 0;
};

TEST(EventBus, ObjectListeningForTwoTypesIsKeptPerType) {
    TwoTypeListener listener;
    // The record type is spelled out because the object is a listener for both types, and each
    // registration has to be made and ended separately.
    EventRegister::EventStartListening<Ping<12>>(&listener);
    EventRegister::EventStartListening<Ping<13>>(&listener);
    EventManager::TriggerEvent(Ping<12>{1});
    EventManager::TriggerEvent(Ping<13>{10});
    EXPECT_EQ(listener.Twelve, 1);
    EXPECT_EQ(listener.Thirteen, 10);

    EventRegister::EventStopListening<Ping<12>>(&listener);
    EXPECT_FALSE(EventManager::SubscriptionExists<Ping<12>>(&listener));
    EXPECT_TRUE(EventManager::SubscriptionExists<Ping<13>>(&listener));
    // After leaving the first type, its total stays at 1 while the other goes from 10 to 20.
    EventManager::TriggerEvent(Ping<12>{1});
    EventManager::TriggerEvent(Ping<13>{10});
    EXPECT_EQ(listener.Twelve, 1);
    EXPECT_EQ(listener.Thirteen, 20);
    EventRegister::EventStopListening<Ping<13>>(&listener);
}

TEST(EventBus, NullListenerIsRefused) {
    using Record = Ping<14>;
    // The capture has to exist before the call whose log line it counts.
    Engine::LogCapture log;
    EventManager::AddListener<Record>(nullptr);
    EXPECT_EQ(log.Count("EventManager AddListener ignored a null listener"), 1u);
    EXPECT_FALSE(EventManager::HasListenerList<Record>());
    // Removing null only has to return without failing; no log line is checked for it.
    EventManager::RemoveListener<Record>(nullptr);
    EXPECT_FALSE(EventManager::SubscriptionExists(nullptr, nullptr));
}

} // namespace
