/*
 * Logs how the process's memory develops during a long run. A check at frame start watches the
 * peak, a listener reports opened scenes, and a timer on game time reports at regular intervals.
 * The check and the listener share g_Watch: the check records the heap in use before a scene
 * change, and the listener prints it once the scene is open. InstallSoakReport hooks the three in
 * and UninstallSoakReport takes them out, while ReportSoakNow can be called by itself.
 */
#include "app/SoakReport.h"

#include <cstdio>
#include <string>

#include "engine/core/FrameSystems.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/TextureCache.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Material.h"

namespace Mooncap::App {

namespace {
constexpr const char* REPORT_SYSTEM = "SoakReport";
constexpr const char* PEAK_SYSTEM = "SoakReportPeak";
constexpr double REPORT_EVERY_SECONDS = 600;
// A rise of the peak smaller than this is not told (the first minute raises it in small steps every frame).
constexpr size_t PEAK_STEP_BYTES = size_t{1} << 20;

double MiB(size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// What the frame-start check knows of the frame before it.
struct PeakWatch {
    // The peak last written to the log, not the last one read, so small rises add up until they
    // are worth a line.
    size_t toldPeak = 0;
    std::string sceneAtFrameStart; // the scene open when the frame before began
    size_t heapBeforeChange = 0;   // heap in use at the start of a frame with a scene change pending
};
// Kept at file level because WatchPeak and ReportSceneOpened are separate callbacks that both need
// it.
PeakWatch g_Watch;

std::string GameClock() {
    const auto seconds = static_cast<long>(Engine::Time::TimeSinceStart());
    char text[32];
    // 81 seconds read "1:21". Minutes do not roll over into hours: 3900 seconds read "65:00".
    std::snprintf(text, sizeof text, "%ld:%02ld", seconds / 60, seconds % 60);
    return text;
}

// Runs at the start of every frame (after input): the peak the frame before may have raised.
void WatchPeak() {
    const std::string& scene = Engine::SceneManager::ActiveSceneName();
    const Engine::ProcessMemory memory = Engine::ProcessMemory::ReadResident();
    // After a line at 190 MiB the next one comes at 191 MiB or above.
    if (memory.peakBytes >= g_Watch.toldPeak + PEAK_STEP_BYTES) {
        g_Watch.toldPeak = memory.peakBytes;
        // If the open scene differs from the one noted a frame ago, the change happened within the
        // frame being told about.
        const std::string where =
            g_Watch.sceneAtFrameStart == scene ? "in " + scene : g_Watch.sceneAtFrameStart + " to " + scene;
        char line[160];
        std::snprintf(line, sizeof line, "Soak: peak rose to %.0f MiB in frame %llu, ", MiB(memory.peakBytes),
                      static_cast<unsigned long long>(Engine::Time::FrameCount() - 1));
        // The scene names are appended outside the buffer, so their length cannot cut the line
        // short.
        Engine::Log::Report(line + where);
    }
    // Must follow the comparison above, which needs the older name.
    g_Watch.sceneAtFrameStart = scene;
    // Overwritten each frame while a load is pending, so the listener finds the figure from the
    // last frame start before the change.
    if (Engine::SceneManager::PendingLoads() > 0)
        g_Watch.heapBeforeChange = Engine::ProcessMemory::Read().heapInUseBytes;
}

void ReportSceneOpened(const std::string& scene) {
    const Engine::ProcessMemory memory = Engine::ProcessMemory::Read();
    char line[300];
    std::snprintf(
        line, sizeof line,
        "Soak: %s opened in frame %llu at %s of game time: heap in use %.0f MiB before, %.0f MiB built, "
        "heap held %.0f MiB, resident %.0f MiB, peak %.0f MiB, textures %zu, materials %d, pictures decoded %d",
        scene.c_str(), static_cast<unsigned long long>(Engine::Time::FrameCount()), GameClock().c_str(),
        MiB(g_Watch.heapBeforeChange), MiB(memory.heapInUseBytes), MiB(memory.heapHeldBytes), MiB(memory.residentBytes),
        MiB(memory.peakBytes), Engine::Texture::LiveCount(), Engine::Skeleton::Material::LiveCount(),
        Engine::TextureCache::DecodeCount());
    Engine::Log::Report(line);
}
} // namespace

void ReportSoakNow(const char* when) {
    const Engine::ProcessMemory memory = Engine::ProcessMemory::Read();
    char line[260];
    std::snprintf(line, sizeof line,
                  "Soak %s: resident %.0f MiB, peak %.0f MiB, heap in use %.0f MiB, heap held %.0f MiB, textures %zu, "
                  "materials %d",
                  when, MiB(memory.residentBytes), MiB(memory.peakBytes), MiB(memory.heapInUseBytes),
                  MiB(memory.heapHeldBytes), Engine::Texture::LiveCount(), Engine::Skeleton::Material::LiveCount());
    Engine::Log::Report(line);
}

void InstallSoakReport() {
    // Forgets the peak and scene of an earlier run.
    g_Watch = PeakWatch{};
    Engine::FrameSystems::Add(Engine::FramePhase::AfterInput, PEAK_SYSTEM, WatchPeak);
    Engine::SceneManager::SetSceneOpenedListener(ReportSceneOpened);
    // The clock and the next due time live in the lambda itself, so installing again starts both
    // afresh.
    Engine::FrameSystems::Add(
        Engine::FramePhase::Animation, REPORT_SYSTEM, [clock = 0.0, next = REPORT_EVERY_SECONDS]() mutable {
            clock += Engine::Time::DeltaTime();
            if (clock < next) return;
            // Names the due time rather than the clock: the report due at 600 seconds says 10 min
            // even if the frame ends slightly later.
            const std::string when = "at " + std::to_string(static_cast<int>(next / 60)) + " min of game time";
            ReportSoakNow(when.c_str());
            // Counting on from the due time keeps later reports at 1200, 1800 and so on, without
            // drift.
            next += REPORT_EVERY_SECONDS;
        });
}

void UninstallSoakReport() {
    Engine::FrameSystems::Remove(REPORT_SYSTEM);
    Engine::FrameSystems::Remove(PEAK_SYSTEM);
    // An empty listener takes the place of ReportSceneOpened.
    Engine::SceneManager::SetSceneOpenedListener({});
}

} // namespace Mooncap::App
