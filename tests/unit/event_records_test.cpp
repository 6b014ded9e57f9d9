/*
 * Raises event records through their static Trigger functions and checks what listeners receive. A
 * Capture registers itself when built, stores a copy of every record delivered to it, runs an
 * optional hook and deregisters when destroyed, so it has to exist before the raise. The first
 * tests compare the delivered copy with the raised values and, where there are fields, with the
 * shared static instance. The later ones use hooks that change a record or raise another during
 * delivery, to show what listeners share and what is their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/events/DressupEvents.h"
#include "core/events/EventListener.h"
#include "core/events/EventRegister.h"
#include "core/events/FadeEvents.h"
#include "core/events/JukeboxEvents.h"
#include "core/events/PaintEvents.h"

using Corvane::EventsManager::EventListener;
using Corvane::EventsManager::EventManager;
using Corvane::EventsManager::EventRegister;
using namespace Corvane::Dressup::Events;
using namespace Corvane::Jukebox::Events;
using Mooncap::Character::AnimationClipName;
using Mooncap::Character::AnimationState;
using Mooncap::Character::CharacterAnimation;
using Mooncap::Character::CostumePartType;
using Mooncap::Character::CostumeType;

namespace {

// Listens for one record type for as long as it lives and keeps every copy it receives.
template <typename Record> class Capture : public EventListener<Record> {
public:
    // The register is given this object's address and keeps it until the destructor takes it out.
    // Captures of one type hear a raise in the order they were built, which the tests with several
    // listeners depend on.
    Capture() { EventRegister::EventStartListening<Record>(this); }
    ~Capture() override { EventRegister::EventStopListening<Record>(this); }
    // A copy would not be registered, yet its destructor would still ask the register to remove
    // it.
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    void OnEvent(Record record) override {
        // Stored before the hook runs, so the hook's changes stay out of Received and a raise made
        // inside the hook is listed after the record that caused it. The other way round, a nested
        // Shoes would come ahead of its outer Hat.
        Received.push_back(record);
        if (Hook) Hook(record);
    }

    // Needs at least one received record, because back() on an empty vector is undefined. The
    // reference points into Received and may dangle after a further delivery.
    const Record& Last() const { return Received.back(); }

    std::vector<Record> Received;
    std::function<void(Record&)> Hook; // gets the listener's own copy
};

// Designated initialisers below only compile when the fields are declared in that order.
TEST(EventRecords, TriggerWritesItsArgumentsIntoTheStaticInstanceAndDeliversThem) {
    using Mooncap::FadeScreen::FadeInCompleted;
    using Mooncap::Helper::SceneName;
    {
        // The braces end this listener before the next record is tried. The static instance is
        // read as well, since it still holds the arguments after Trigger has returned.
        Capture<FadeInCompleted> heard;
        FadeInCompleted::Trigger(SceneName::DressUpScene);
        ASSERT_EQ(heard.Received.size(), 1u);
        constexpr FadeInCompleted expected{.SceneName = SceneName::DressUpScene};
        EXPECT_EQ(heard.Last().SceneName, expected.SceneName);
        EXPECT_EQ(FadeInCompleted::m_FadeIn.SceneName, expected.SceneName);
    }
    {
        Capture<::FacePaintState> heard;
        ::FacePaintState::Trigger(Mooncap::Paint::PaintState::End);
        ASSERT_EQ(heard.Received.size(), 1u);
        EXPECT_EQ(heard.Last().PaintState, Mooncap::Paint::PaintState::End);
        EXPECT_EQ(::FacePaintState::m_FacePaintState.PaintState, Mooncap::Paint::PaintState::End);
    }
    {
        Capture<::CharacterFaceAnimation> heard;
        ::CharacterFaceAnimation::Trigger(CharacterAnimation::Thinkging, "ILoveThisMask");
        const ::CharacterFaceAnimation expected{.CharacterAnimation = CharacterAnimation::Thinkging,
                                                .AudioClipName = "ILoveThisMask"};
        ASSERT_EQ(heard.Received.size(), 1u);
        EXPECT_EQ(heard.Last().CharacterAnimation, expected.CharacterAnimation);
        EXPECT_EQ(heard.Last().AudioClipName, expected.AudioClipName);
        EXPECT_EQ(::CharacterFaceAnimation::m_CharacterFaceAnimation.AudioClipName, "ILoveThisMask");
    }
    {
        Capture<CostumeStateEvent> heard;
        CostumeStateEvent::Trigger(CostumeState::WearCostume, CostumeType::Pumpkin, CostumePartType::Hat);
        constexpr CostumeStateEvent expected{.CostumeState = CostumeState::WearCostume,
                                             .CostumeType = CostumeType::Pumpkin,
                                             .CostumePartType = CostumePartType::Hat};
        ASSERT_EQ(heard.Received.size(), 1u);
        // The braced list copies both records, so one set of checks covers the delivered copy and
        // the static instance. It has to be built after Trigger, when the instance holds the new
        // values.
        for (const CostumeStateEvent& e : {heard.Last(), CostumeStateEvent::m_CostumeStateEvent}) {
            EXPECT_EQ(e.CostumeState, expected.CostumeState);
            EXPECT_EQ(e.CostumeType, expected.CostumeType);
            EXPECT_EQ(e.CostumePartType, expected.CostumePartType);
        }
    }
    {
        Capture<DragableElementsEvent> heard;
        DragableElementsEvent::Trigger(CostumeType::Pumpkin, CostumePartType::Pant, true);
        constexpr DragableElementsEvent expected{
            .CostumeType = CostumeType::Pumpkin, .CostumePartType = CostumePartType::Pant, .IsDragable = true};
        ASSERT_EQ(heard.Received.size(), 1u);
        for (const DragableElementsEvent& e : {heard.Last(), DragableElementsEvent::m_DragableElementsEvent}) {
            EXPECT_EQ(e.CostumeType, expected.CostumeType);
            EXPECT_EQ(e.CostumePartType, expected.CostumePartType);
            EXPECT_EQ(e.IsDragable, expected.IsDragable);
        }
    }
    {
        Capture<PlayCharacterAnimation> heard;
        PlayCharacterAnimation::Trigger(AnimationState::Tutorial, AnimationClipName::Thank_You);
        constexpr PlayCharacterAnimation expected{.AnimationState = AnimationState::Tutorial,
                                                  .AnimationClipName = AnimationClipName::Thank_You};
        ASSERT_EQ(heard.Received.size(), 1u);
        EXPECT_EQ(heard.Last().AnimationState, expected.AnimationState);
        EXPECT_EQ(heard.Last().AnimationClipName, expected.AnimationClipName);
        EXPECT_EQ(PlayCharacterAnimation::m_PlayCharacteAnimation.AnimationClipName, AnimationClipName::Thank_You);
    }
    {
        Capture<DetectBodyPart> heard;
        DetectBodyPart::Trigger(CostumePartType::Shoes);
        ASSERT_EQ(heard.Received.size(), 1u);
        EXPECT_EQ(heard.Last().CharacterBodyPart, CostumePartType::Shoes);
        EXPECT_EQ(DetectBodyPart::m_DetectBodyPart.CharacterBodyPart, CostumePartType::Shoes);
    }
}

// The four records with one bool `Enable`, each through its own static instance.
template <typename Record> void ExpectEnableDelivered(const Record& instance) {
    // Record is deduced from the instance. Both raises go through that one static: Received[0]
    // staying true shows that the first delivery was a copy the second raise could not alter,
    // while the instance, passed by reference and read last, holds false.
    Capture<Record> heard;
    Record::Trigger(true);
    Record::Trigger(false);
    // On failure this leaves only the helper, so the caller still tries the next record. It must
    // precede the indexed reads.
    ASSERT_EQ(heard.Received.size(), 2u);
    EXPECT_TRUE(heard.Received[0].Enable);
    EXPECT_FALSE(heard.Received[1].Enable);
    EXPECT_FALSE(instance.Enable);
}

TEST(EventRecords, EnableRecordsDeliverTheirFlag) {
    ExpectEnableDelivered(EnableInteraction::m_EnableInteractiion);
    ExpectEnableDelivered(EnableTapForCharacter::m_EnableTapForCharacter);
    ExpectEnableDelivered(EnableCharacterCollider::m_EnableCharacterCollider);
    ExpectEnableDelivered(EnableBodyPartsCollider::m_EnableBodyPartsCollider);
}

// With no field to compare, the count is the whole check, and a double delivery fails as much as a
// lost one. No argument carries the type, so the caller names Record.
template <typename Record> void ExpectDeliveredOnce() {
    Capture<Record> heard;
    Record::Trigger();
    EXPECT_EQ(heard.Received.size(), 1u);
}

TEST(EventRecords, RecordsWithoutFieldsAreDelivered) {
    ExpectDeliveredOnce<Mooncap::FadeScreen::FadeOutCompleted>();
    ExpectDeliveredOnce<::SelectColorEvent>();
    ExpectDeliveredOnce<::SelectMaskEvent>();
    ExpectDeliveredOnce<JukeboxStopped>();
    ExpectDeliveredOnce<StartDressUpTutorial>();
    ExpectDeliveredOnce<CompleteDressUpTutorial>();
}

// The static instances that Trigger sends carry the catalogue's names, spelling included.
template <typename Record, typename Instance> constexpr bool IsInstanceOf(const Instance&) {
    // Instance is deduced from the argument, so a static of another type makes this false and
    // stops the build.
    return std::is_same_v<Record, Instance>;
}
static_assert(IsInstanceOf<Mooncap::FadeScreen::FadeOutCompleted>(Mooncap::FadeScreen::FadeOutCompleted::m_FadeOut));
static_assert(IsInstanceOf<::SelectColorEvent>(::SelectColorEvent::m_SelectColorEvent));
static_assert(IsInstanceOf<::SelectMaskEvent>(::SelectMaskEvent::m_SelectMaskEvent));
static_assert(IsInstanceOf<JukeboxStopped>(JukeboxStopped::m_JukeboxStopped));
static_assert(IsInstanceOf<StartDressUpTutorial>(StartDressUpTutorial::m_StartDressUptutorial));
static_assert(IsInstanceOf<CompleteDressUpTutorial>(CompleteDressUpTutorial::m_CompleteDressUpTutorial));

// A raise must cope with a type that has no listeners, and must not create a listener list as a
// side effect. Run after other tests in one process, this also relies on their Captures having
// deregistered.
TEST(EventRecords, FadeOutCompletedWithNobodyListeningDoesNothing) {
    Mooncap::FadeScreen::FadeOutCompleted::Trigger();
    EXPECT_FALSE(EventManager::HasListenerList<Mooncap::FadeScreen::FadeOutCompleted>());
}

// These records hold pointers to the raiser's vectors, so even a copied record leads to the same
// lists. One listener's changes reach later listeners and the raiser, and the vectors must outlive
// whoever uses the record.
TEST(EventRecords, ListFieldsAreTheRaisersOwnLists) {
    std::vector<CostumeType> costumes{CostumeType::Pumpkin, CostumeType::Witch};
    std::vector<CostumePartType> parts{CostumePartType::Hat, CostumePartType::Dress};
    std::vector<Engine::Vector3> positions{{1, 2, 0}, {3, 4, 0}};

    // Declared after the vectors, so the listeners, whose stored records point at them, are
    // destroyed first.
    Capture<RemoveCostumePartsEvent> first;
    Capture<RemoveCostumePartsEvent> second;
    // push_back may move the elements, but the record points at the vector object itself, so
    // &costumes stays valid.
    first.Hook = [](RemoveCostumePartsEvent& e) {
        (*e.CharcaterPositions)[0] = {9, 9, 9};
        e.CostumeTypes->push_back(CostumeType::Zombie);
    };
    // Contents copied during delivery. Following the stored pointer after Trigger would show the
    // final values whatever order the listeners were called in.
    std::vector<Engine::Vector3> seenBySecond;
    second.Hook = [&](RemoveCostumePartsEvent& e) { seenBySecond = *e.CharcaterPositions; };

    RemoveCostumePartsEvent::Trigger(costumes, parts, positions);
    ASSERT_EQ(second.Received.size(), 1u);
    EXPECT_EQ(second.Last().CostumeTypes, &costumes);
    EXPECT_EQ(second.Last().CostumePartTypes, &parts);
    EXPECT_EQ(second.Last().CharcaterPositions, &positions);
    EXPECT_EQ(seenBySecond[0], Engine::Vector3(9, 9, 9)) << "a later listener sees the change";
    EXPECT_EQ(positions[0], Engine::Vector3(9, 9, 9)) << "the raiser sees the change";
    EXPECT_EQ(costumes.back(), CostumeType::Zombie);

    Capture<EnableCurrentlyWearCostumesEvent> worn;
    EnableCurrentlyWearCostumesEvent::Trigger(costumes, parts);
    ASSERT_EQ(worn.Received.size(), 1u);
    EXPECT_EQ(worn.Last().CostumeTypes, &costumes);
    EXPECT_EQ(worn.Last().CostumePartTypes, &parts);

    std::vector<std::string> dances{"Dance_1", "Dance_3"};
    Capture<JukeboxStarted> jukebox;
    JukeboxStarted::Trigger(dances);
    ASSERT_EQ(jukebox.Received.size(), 1u);
    EXPECT_EQ(jukebox.Last().Dances, &dances);
}

// Unlike the list fields, the clip name and animation are held by value, so a listener's changes
// end with its own copy. The second listener gets ILoveFacePaint although the first has already
// written Changed.
TEST(EventRecords, ValueFieldsChangedByOneListenerReachTheNextUnchanged) {
    Capture<::CharacterFaceAnimation> first;
    Capture<::CharacterFaceAnimation> second;
    first.Hook = [](::CharacterFaceAnimation& e) {
        e.AudioClipName = "Changed";
        e.CharacterAnimation = CharacterAnimation::Excited;
    };
    ::CharacterFaceAnimation::Trigger(CharacterAnimation::Thinkging, "ILoveFacePaint");
    ASSERT_EQ(second.Received.size(), 1u);
    EXPECT_EQ(second.Last().AudioClipName, "ILoveFacePaint");
    EXPECT_EQ(second.Last().CharacterAnimation, CharacterAnimation::Thinkging);
    EXPECT_EQ(::CharacterFaceAnimation::m_CharacterFaceAnimation.AudioClipName, "ILoveFacePaint");
}

// Raises a type from inside its own delivery. Hat goes to A, whose hook raises Shoes; A, B and C
// receive Shoes, and only then do B and C get Hat. The static instance says Shoes by that time, so
// the outer raise must deliver from its own copy and not reread the instance.
TEST(EventRecords, ReentrantRaiseOfTheSameTypeLeavesTheOuterCopiesAlone) {
    Capture<DetectBodyPart> a;
    Capture<DetectBodyPart> b;
    Capture<DetectBodyPart> c;
    CostumePartType instanceAfterInner = CostumePartType::None;
    a.Hook = [&](DetectBodyPart& e) {
        // Stops the recursion: the inner raise runs this hook again with Shoes, which would
        // otherwise raise Shoes without end.
        if (e.CharacterBodyPart != CostumePartType::Hat) return;
        DetectBodyPart::Trigger(CostumePartType::Shoes);
        instanceAfterInner = DetectBodyPart::m_DetectBodyPart.CharacterBodyPart;
    };
    DetectBodyPart::Trigger(CostumePartType::Hat);

    EXPECT_EQ(instanceAfterInner, CostumePartType::Shoes) << "the inner raise overwrote the static instance";
    auto parts = [](const Capture<DetectBodyPart>& capture) {
        std::vector<CostumePartType> out;
        for (const DetectBodyPart& e : capture.Received) out.push_back(e.CharacterBodyPart);
        return out;
    };
    // The inner raise is delivered completely before the outer one goes on to B and C.
    using Parts = std::vector<CostumePartType>;
    EXPECT_EQ(parts(a), (Parts{CostumePartType::Hat, CostumePartType::Shoes}));
    EXPECT_EQ(parts(b), (Parts{CostumePartType::Shoes, CostumePartType::Hat}));
    EXPECT_EQ(parts(c), (Parts{CostumePartType::Shoes, CostumePartType::Hat}));
}

// The record with a clip name is raised from its kept instance: a nested raise of it changes that instance, and the
// outer raise's later listeners, however deep the nesting, still get what the outer raise started with.
TEST(EventRecords, NestedRaisesOfTheKeptClipNameLeaveEachOuterRaiseItsOwnRecord) {
    Capture<::CharacterFaceAnimation> a;
    Capture<::CharacterFaceAnimation> b;
    std::string keptAfterInner;
    // Outer raises Middle, Middle raises Inner, and Inner matches neither branch, which ends the
    // nesting. A stores each record before its hook goes deeper, giving outer, middle, inner; B is
    // reached as the raises unwind, giving inner, middle, outer.
    a.Hook = [&](::CharacterFaceAnimation& e) {
        if (e.AudioClipName == "Outer") {
            ::CharacterFaceAnimation::Trigger(CharacterAnimation::Excited, "Middle");
            // Reads Inner, not Middle: the innermost raise wrote the instance last, and the
            // unwinding raises do not put their own values back.
            keptAfterInner = ::CharacterFaceAnimation::m_CharacterFaceAnimation.AudioClipName;
        } else if (e.AudioClipName == "Middle") {
            ::CharacterFaceAnimation::Trigger(CharacterAnimation::SilentLaugh, "Inner");
        }
    };
    ::CharacterFaceAnimation::Trigger(CharacterAnimation::Thinkging, "Outer");

    // Joins name and animation number, so a record mixing the name of one raise with the animation
    // of another fails the comparison.
    auto names = [](const Capture<::CharacterFaceAnimation>& capture) {
        std::vector<std::string> out;
        for (const ::CharacterFaceAnimation& e : capture.Received)
            out.push_back(e.AudioClipName + "/" + std::to_string(static_cast<int>(e.CharacterAnimation)));
        return out;
    };
    auto named = [](const char* name, CharacterAnimation animation) {
        return std::string(name) + "/" + std::to_string(static_cast<int>(animation));
    };
    const std::string outer = named("Outer", CharacterAnimation::Thinkging);
    const std::string middle = named("Middle", CharacterAnimation::Excited);
    const std::string inner = named("Inner", CharacterAnimation::SilentLaugh);
    EXPECT_EQ(names(a), (std::vector<std::string>{outer, middle, inner}));
    EXPECT_EQ(names(b), (std::vector<std::string>{inner, middle, outer}));
    EXPECT_EQ(keptAfterInner, "Inner");
    EXPECT_EQ(::CharacterFaceAnimation::m_CharacterFaceAnimation.AudioClipName, "Inner");

    // Raised again after the nesting: nothing of the nested raises is left behind.
    ::CharacterFaceAnimation::Trigger(CharacterAnimation::Thinkging, "Again");
    EXPECT_EQ(b.Last().AudioClipName, "Again");
}

} // namespace
