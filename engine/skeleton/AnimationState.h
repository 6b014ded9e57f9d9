#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

namespace Engine::Skeleton {

class Skeleton;

// Plays animations on numbered tracks (higher tracks pose over lower ones, no blending) and tells
// subscribers what happened. Notifications are collected while time advances and delivered afterwards, on
// the caller's thread, in the order they happened; handlers see each entry as it is at the end of the step:
//   Start     on the first step of an entry;
//   Event     for each animation event passed, with the event's data (the entry may already be complete,
//             for example for an event at the very end: handlers that should ignore those test IsComplete);
//   Complete  each time a looping entry finishes a loop, and once when a one-shot entry reaches its end.
class AnimationState {
public:
    static constexpr int MAX_TRACKS = 16;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Replaces what plays on the track. An unknown name or a track outside 0..MAX_TRACKS-1 is refused with one
    // error line and answers nullptr.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animationName, bool loop);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    // Advances every track by deltaSeconds × timeScale and queues the notifications.
    void Update(float deltaSeconds);
    // Bones back to the setup pose, then every track's animation at its current time, lowest track first.
    // Slots keep what they had where no animation keys them.
    void Apply(Skeleton& skeleton) const;
    // Calls the subscribers with everything queued since the last delivery. Handlers may set animations.
    void DeliverNotifications();

    using EntryHandler = std::function<void(TrackEntry&)>;
    using EventHandler = std::function<void(TrackEntry&, const EventData&)>;
    using SubscriptionId = uint64_t;
    SubscriptionId SubscribeStart(EntryHandler handler);
    SubscriptionId SubscribeComplete(EntryHandler handler);
    SubscriptionId SubscribeEvent(EventHandler handler);
    void Unsubscribe(SubscriptionId id);

    float timeScale = 1;

private:
    enum class NoticeKind { Start, Complete, Event };
    struct Notice {
        NoticeKind kind;
        std::shared_ptr<TrackEntry> entry;
        int eventIndex = -1;
    };
    struct Subscriber {
        SubscriptionId id;
        NoticeKind kind;
        EntryHandler onEntry;
        EventHandler onEvent;
    };

    void Advance(const std::shared_ptr<TrackEntry>& entry, float delta);
    void QueueEvents(const std::shared_ptr<TrackEntry>& entry, float after, float upTo);
    SubscriptionId Subscribe(NoticeKind kind, EntryHandler onEntry, EventHandler onEvent);

    std::shared_ptr<const SkeletonData> m_Data;
    std::vector<std::shared_ptr<TrackEntry>> m_Tracks;
    // Entries replaced on their track that nobody else holds any more are used again by SetAnimation, so a rig
    // that switches animations every few seconds does not allocate for it. At most MAX_SPARE_ENTRIES.
    static constexpr size_t MAX_SPARE_ENTRIES = 4;
    std::vector<std::shared_ptr<TrackEntry>> m_SpareEntries;
    std::vector<Notice> m_Queued;
    std::vector<Notice> m_Delivering;
    std::vector<Subscriber> m_Subscribers;
    std::vector<Subscriber> m_PendingSubscribers;
    bool m_InDelivery = false;
    SubscriptionId m_NextId = 1;
    bool m_SubscribersRemoved = false;
};

} // namespace Engine::Skeleton
