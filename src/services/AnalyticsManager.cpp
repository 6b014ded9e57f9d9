#include "services/AnalyticsManager.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SafeFile.h"

namespace Mooncap::Services {

namespace {
bool g_Enabled = false;
AnalyticsCapture* g_Capture = nullptr;

std::string DescribeForLog(const AnalyticsEvent& event) {
    std::string line = "Analytics ";
    line += ToString(event.status);
    for (const std::string& name : event.names) line += " " + name;
    return line;
}

std::string ToJsonLine(const AnalyticsEvent& event) {
    nlohmann::json record;
    record["status"] = std::string(ToString(event.status));
    record["progression"] = event.names;
    record["game_seconds"] = event.gameSeconds;
    // Names built from data could hold broken UTF-8; they are written with replacement characters.
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Append(const AnalyticsEvent& event) {
    const std::string path = AnalyticsManager::EventsFilePath();
    if (path.empty()) return;
    const std::string line = ToJsonLine(event) + '\n';
    if (line.size() > AnalyticsManager::MAX_FILE_BYTES) {
        Engine::Log::Warning("Analytics: an event of " + std::to_string(line.size()) + " bytes was not written");
        return;
    }
    // Whatever else sits at the path (a link out of the data folder, a named pipe that would hold the game) is
    // left alone.
    std::string error;
    const std::optional<uint64_t> size = Engine::RegularFileSize(path, &error);
    if (!size) {
        Engine::Log::Warning("Analytics: could not append the event to " + path + " (" + error + ")");
        return;
    }
    // A full file becomes the older one of the pair (replacing it), so the two never hold more than twice the
    // limit however long the game is played.
    if (*size + line.size() > AnalyticsManager::MAX_FILE_BYTES) {
        std::error_code ec;
        std::filesystem::rename(path, AnalyticsManager::OlderEventsFilePath(), ec);
        if (ec) {
            Engine::Log::Warning("Analytics: could not move " + path + " aside (" + ec.message() +
                                 "); the event was not written");
            return;
        }
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(line.data());
    if (!Engine::AppendToRegularFile(path, {bytes, line.size()}, &error))
        Engine::Log::Warning("Analytics: could not append the event to " + path + " (" + error + ")");
}
} // namespace

void AnalyticsManager::TriggerProgressEvent(ProgressionStatus status, std::string_view name1, std::string_view name2,
                                            std::string_view name3) {
    if (name1.empty()) {
        Engine::Log::Warning("Analytics: a progression event needs a name; nothing was sent");
        return;
    }
    AnalyticsEvent event;
    event.status = status;
    event.gameSeconds = Engine::Time::TimeSinceStart();
    for (std::string_view name : {name1, name2, name3})
        if (!name.empty()) event.names.emplace_back(name);

    // The log line is the program's own record of what the child did (scripts and tests read it); only an
    // enabled recorder keeps events.
    Engine::Log::Info(DescribeForLog(event));
    if (!g_Enabled) return;
    Append(event);
    if (g_Capture) g_Capture->m_Events.push_back(event);
}

bool AnalyticsManager::IsEnabled() { return g_Enabled; }

void AnalyticsManager::SetEnabled(bool enabled) { g_Enabled = enabled; }

std::string AnalyticsManager::EventsFilePath() {
    const std::string& folder = Engine::DataFolder::Path();
    if (folder.empty()) return {};
    return folder + "/" + EVENTS_FILE_NAME;
}

std::string AnalyticsManager::OlderEventsFilePath() {
    const std::string& folder = Engine::DataFolder::Path();
    if (folder.empty()) return {};
    return folder + "/" + OLDER_EVENTS_FILE_NAME;
}

AnalyticsCapture::AnalyticsCapture() : m_Outer(g_Capture) { g_Capture = this; }

AnalyticsCapture::~AnalyticsCapture() { g_Capture = m_Outer; }

} // namespace Mooncap::Services
