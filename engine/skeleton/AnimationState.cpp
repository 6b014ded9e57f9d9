/*
 * Keeps one playing entry per track, moves their times forward and reports what was passed. Update
 * only queues notices, Apply poses a skeleton from the current times, and DeliverNotifications
 * calls the subscribers, so no handler runs while the tracks are being walked. Queued notices
 * share ownership of their entry, which keeps it alive after it was replaced or cleared. Changes
 * to the subscriber list during a delivery are held back until it ends.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace Engine::Skeleton {

namespace {
// A huge step (a stalled frame) must not queue thousands of loops.
constexpr int MAX_LOOPS_PER_STEP = 64;
// Room for the notices of a usual step. The two notice lists are swapped and cleared, which keeps
// their capacity, so they allocate again only when a batch outgrows it.
constexpr size_t RESERVED_NOTICES = 32;
} // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : m_Data(std::move(data)) {
    m_Tracks.reserve(4);
    m_SpareEntries.reserve(MAX_SPARE_ENTRIES);
    m_Queued.reserve(RESERVED_NOTICES);
    m_Delivering.reserve(RESERVED_NOTICES);
}

// Only puts the entry in place: its Start notice is queued by the first Update afterwards, so an
// entry replaced before that is never announced.
std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
    if (track < 0 || track >= MAX_TRACKS) {
        Log::Error("Rig " + m_Data->name + ": track " + std::to_string(track) + " is out of range");
        return nullptr;
    }
    const Animation* animation = m_Data->FindAnimation(animationName);
    if (!animation) {
        Log::Error("Rig " + m_Data->name + " has no animation " + std::string(animationName));
        return nullptr;
    }
    // Tracks skipped over stay null: track 5 on an empty list makes six places, five of them
    // empty. Walks over the tracks therefore test for null.
    if (static_cast<size_t>(track) >= m_Tracks.size()) m_Tracks.resize(static_cast<size_t>(track) + 1);
    std::shared_ptr<TrackEntry>& current = m_Tracks[static_cast<size_t>(track)];
    std::shared_ptr<TrackEntry> entry;
    // A spare that only this list still holds (no caller, no pending notification) is free to be used again.
    const auto spare = std::find_if(m_SpareEntries.begin(), m_SpareEntries.end(),
                                    [](const std::shared_ptr<TrackEntry>& e) { return e.use_count() == 1; });
    if (spare != m_SpareEntries.end()) {
        // Taken out of the list before the erase so the object survives; the assignment below then
        // replaces all that is left of its earlier playback.
        entry = std::move(*spare);
        m_SpareEntries.erase(spare);
        *entry = TrackEntry(*animation, track, loop);
    } else {
        entry = std::make_shared<TrackEntry>(*animation, track, loop);
    }
    if (current) {
        current->m_Playing = false;
        // The old entry may still be held by a caller or a notice; it waits here and is used again
        // only once they let go. With the list full, the assignment below just drops this track's
        // hold on it.
        if (m_SpareEntries.size() < MAX_SPARE_ENTRIES) m_SpareEntries.push_back(std::move(current));
    }
    current = entry;
    return entry;
}

// A one-shot entry that has reached its end stays on its track and is still answered here until it
// is replaced or cleared.
std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= m_Tracks.size()) return nullptr;
    return m_Tracks[static_cast<size_t>(track)];
}

// Queues no Complete notice, but notices already queued for the entry are still delivered.
void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= m_Tracks.size()) return;
    if (auto& entry = m_Tracks[static_cast<size_t>(track)]) {
        entry->m_Playing = false;
        entry.reset();
    }
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < m_Tracks.size(); ++i) ClearTrack(static_cast<int>(i));
}

void AnimationState::Update(float deltaSeconds) {
    // Time never runs backwards: a negative or non-finite step counts as 0. Entries are advanced
    // even then, so a step of 0 still announces a new entry.
    const float delta = std::isfinite(deltaSeconds) ? std::max(0.0f, deltaSeconds * std::max(0.0f, timeScale)) : 0.0f;
    for (const auto& entry : m_Tracks)
        if (entry) Advance(entry, delta * std::max(0.0f, entry->timeScale));
}

void AnimationState::QueueEvents(const std::shared_ptr<TrackEntry>& entry, float after, float upTo) {
    entry->GetAnimation().VisitEvents(after, upTo, [&](const EventKey& key) {
        // Keeps only the event's index; it is checked and looked up at delivery.
        m_Queued.push_back({NoticeKind::Event, entry, key.eventIndex});
    });
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, float delta) {
    if (!entry->m_Started) {
        entry->m_Started = true;
        m_Queued.push_back({NoticeKind::Start, entry});
    }
    const float before = entry->m_LastTime;
    const float now = entry->m_TrackTime + delta;
    entry->m_TrackTime = now;
    // The next step's window opens where this one closes, so an event on the border is reported
    // once.
    entry->m_LastTime = now;
    const float duration = entry->AnimationDuration();

    if (!entry->m_Loop) {
        // With duration 1, a step from 0.9 to 1.2 queues the events after 0.9 up to 1, then
        // Complete. Later steps start past the end and queue nothing.
        if (before < duration) QueueEvents(entry, before, std::min(now, duration));
        if (!entry->m_CompleteNotified && now >= duration) {
            entry->m_CompleteNotified = true;
            m_Queued.push_back({NoticeKind::Complete, entry});
        }
        return;
    }
    // Also keeps a zero duration out of the divisions below.
    if (!(duration > 0)) {
        // Nothing to play: every step finishes a loop.
        QueueEvents(entry, before, 0);
        m_Queued.push_back({NoticeKind::Complete, entry});
        return;
    }
    // Walk the loops this step touched: loop k covers track time [k × duration, (k + 1) × duration]; its
    // events come before its completion, which comes before the next loop's events.
    const double firstLoop = before < 0 ? 0 : std::floor(static_cast<double>(before) / duration);
    // With duration 1, a step from 0.8 to 2.3 walks loops 0 to 2: events after 0.8 and a
    // completion, a whole loop and a completion, then events up to 0.3.
    const double lastLoop = std::floor(static_cast<double>(now) / duration);
    // Loops beyond the cap lose their notices for good, since the entry's time has already moved
    // past them.
    for (double k = firstLoop; k <= lastLoop && k - firstLoop < MAX_LOOPS_PER_STEP; k += 1) {
        const float loopStart = static_cast<float>(k * duration);
        // A loop entered during this step starts from -1 so that its events at time 0 are
        // included.
        const float from = (k == firstLoop && before >= 0) ? before - loopStart : -1.0f;
        const float to = k == lastLoop ? now - loopStart : duration;
        QueueEvents(entry, from, to);
        if (k < lastLoop) m_Queued.push_back({NoticeKind::Complete, entry});
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Animations write only the bones they key; without this reset a bone would keep the pose of
    // an animation that no longer plays.
    skeleton.SetBonesToSetupPose();
    for (const auto& entry : m_Tracks) {
        if (!entry) continue;
        const float duration = entry->AnimationDuration();
        float time = entry->m_TrackTime;
        if (entry->m_Loop && duration > 0) {
            // The loop's end shows its start: with duration 2, time 5 gives 1 and time 4 gives 0.
            time = std::fmod(time, duration);
        } else {
            time = std::min(time, duration);
        }
        entry->GetAnimation().Apply(skeleton, time);
    }
}

AnimationState::SubscriptionId AnimationState::Subscribe(NoticeKind kind, EntryHandler onEntry, EventHandler onEvent) {
    // Ids start at 1, which leaves 0 free to mark a removed subscriber.
    const SubscriptionId id = m_NextId++;
    // While notifications are delivered the list must not move under the running handler.
    (m_InDelivery ? m_PendingSubscribers : m_Subscribers).push_back({id, kind, std::move(onEntry), std::move(onEvent)});
    return id;
}

AnimationState::SubscriptionId AnimationState::SubscribeStart(EntryHandler handler) {
    return Subscribe(NoticeKind::Start, std::move(handler), {});
}
AnimationState::SubscriptionId AnimationState::SubscribeComplete(EntryHandler handler) {
    return Subscribe(NoticeKind::Complete, std::move(handler), {});
}
AnimationState::SubscriptionId AnimationState::SubscribeEvent(EventHandler handler) {
    return Subscribe(NoticeKind::Event, {}, std::move(handler));
}

void AnimationState::Unsubscribe(SubscriptionId id) {
    // Handlers may unsubscribe while notifications are being delivered: mark now, remove afterwards.
    for (Subscriber& s : m_Subscribers)
        if (s.id == id) {
            // The handler object stays in the list until a delivery has finished, so a handler may
            // unsubscribe itself while it runs.
            s.id = 0;
            m_SubscribersRemoved = true;
        }
    std::erase_if(m_PendingSubscribers, [id](const Subscriber& s) { return s.id == id; });
}

void AnimationState::DeliverNotifications() {
    // A call from inside a handler returns at once; what handlers queue goes to the other list and
    // waits for the next delivery.
    if (m_Queued.empty() || m_InDelivery) return;
    m_Delivering.swap(m_Queued);
    m_InDelivery = true;
    for (const Notice& notice : m_Delivering) {
        for (const Subscriber& subscriber : m_Subscribers) {
            if (subscriber.id == 0 || subscriber.kind != notice.kind) continue;
            try {
                if (notice.kind == NoticeKind::Event) {
                    // An index outside the rig's events drops the notice for every subscriber,
                    // hence break and not continue.
                    if (notice.eventIndex < 0 || static_cast<size_t>(notice.eventIndex) >= m_Data->events.size()) break;
                    subscriber.onEvent(*notice.entry, m_Data->events[static_cast<size_t>(notice.eventIndex)]);
                } else {
                    subscriber.onEntry(*notice.entry);
                }
            } catch (const std::exception& e) {
                // The remaining subscribers and notices are still served after a handler throws a
                // standard exception.
                Log::Error("Rig " + m_Data->name + ": an animation handler failed: " + e.what());
            }
        }
    }
    m_InDelivery = false;
    // Lets go of the entries, which allows SetAnimation to use replaced ones again.
    m_Delivering.clear();
    // Subscribers added by a handler hear from the next delivery on.
    for (Subscriber& added : m_PendingSubscribers) m_Subscribers.push_back(std::move(added));
    m_PendingSubscribers.clear();
    if (m_SubscribersRemoved) {
        std::erase_if(m_Subscribers, [](const Subscriber& s) { return s.id == 0; });
        m_SubscribersRemoved = false;
    }
}

} // namespace Engine::Skeleton
