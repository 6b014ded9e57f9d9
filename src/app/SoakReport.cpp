#include "app/SoakReport.h"

#include <cstdio>
#include <string>

#include "engine/core/FrameSystems.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Material.h"

namespace Mooncap::App {

namespace {
constexpr const char* SYSTEM_NAME = "SoakReport";
constexpr double REPORT_EVERY_SECONDS = 600;

double MiB(size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }
} // namespace

void ReportSoakNow(const char* when) {
    const Engine::ProcessMemory memory = Engine::ProcessMemory::Read();
    char line[200];
    std::snprintf(line, sizeof line, "Soak %s: resident %.0f MiB, peak %.0f MiB, textures %zu, materials %d", when,
                  MiB(memory.residentBytes), MiB(memory.peakBytes), Engine::Texture::LiveCount(),
                  Engine::Skeleton::Material::LiveCount());
    Engine::Log::Info(line);
}

void InstallSoakReport() {
    Engine::FrameSystems::Add(
        Engine::FramePhase::Animation, SYSTEM_NAME, [clock = 0.0, next = REPORT_EVERY_SECONDS]() mutable {
            clock += Engine::Time::DeltaTime();
            if (clock < next) return;
            const std::string when = "at " + std::to_string(static_cast<int>(next / 60)) + " min of game time";
            ReportSoakNow(when.c_str());
            next += REPORT_EVERY_SECONDS;
        });
}

void UninstallSoakReport() { Engine::FrameSystems::Remove(SYSTEM_NAME); }

} // namespace Mooncap::App
