#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "services/ProgressionStatus.h"

namespace Mooncap::Services {

// One progression event as it was sent: a status and one to three names, plus the game time of the run in
// seconds (nothing that tells who or which device).
struct AnalyticsEvent {
    ProgressionStatus status = ProgressionStatus::Start;
    std::vector<std::string> names;
    double gameSeconds = 0;
    // The same report when status and names agree; the time it came at is left out, so that an expected list
    // of events can be written without knowing the clock.
    bool operator==(const AnalyticsEvent& other) const { return status == other.status && names == other.names; }
};

// The game's analytics wrapper, off unless the studio setting "analyticsEnabled" turns it on. Events stay on the
// device: each one is logged and appended as one JSON line to EVENTS_FILE_NAME in the data folder, e.g.
//   {"status":"Complete","progression":["Pipkin","Hat","Pumpkin"],"game_seconds":12.5}
// The file holds at most MAX_FILE_BYTES: when the next line would not fit, it replaces OLDER_EVENTS_FILE_NAME
// and a new file starts, so the pair never grows beyond twice that. While analytics is switched off an event is
// still logged (the run's record of what the child did) but neither written nor captured. Main thread only.
class AnalyticsManager {
public:
    AnalyticsManager() = delete;

    static constexpr const char* EVENTS_FILE_NAME = "analytics_events.jsonl";
    static constexpr const char* OLDER_EVENTS_FILE_NAME = "analytics_events.1.jsonl";
    static constexpr size_t MAX_FILE_BYTES = size_t{1} << 20;

    // The first name is required; empty later names are left out. An event without a name is refused with a
    // warning.
    static void TriggerProgressEvent(ProgressionStatus status, std::string_view name1, std::string_view name2 = {},
                                     std::string_view name3 = {});

    // Off until the studio settings or a test switch it on.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    // The events file in the data folder; empty while no data folder is known (events are then only logged).
    static std::string EventsFilePath();
    static std::string OlderEventsFilePath();
};

// Collects every event sent while it lives (tests); nests, the innermost capture receives the events.
class AnalyticsCapture {
public:
    AnalyticsCapture();
    ~AnalyticsCapture();
    AnalyticsCapture(const AnalyticsCapture&) = delete;
    AnalyticsCapture& operator=(const AnalyticsCapture&) = delete;

    const std::vector<AnalyticsEvent>& Events() const { return m_Events; }
    void Clear() { m_Events.clear(); }

private:
    friend class AnalyticsManager;
    std::vector<AnalyticsEvent> m_Events;
    AnalyticsCapture* m_Outer = nullptr;
};

} // namespace Mooncap::Services
