/*
 * Applies the analytics setting and, for windowed runs, creates the platform services and
 * registers them.
 */
#include "studio/StudioServices.h"

#include <memory>

#include "engine/platform/Reachability.h"
#include "engine/platform/ShareService.h"
#include "services/AnalyticsManager.h"
#include "studio/StudioSettings.h"

namespace Corvane::Studio {

void InstallStudioServices(bool windowed) {
    static bool installed = false;
    if (installed) return;
    // The first call decides for the whole run: after a call with windowed false, a later one with
    // true still returns above.
    installed = true;

    const StudioSettings& settings = StudioSettings::Current();
    // Comes before the window check, so headless runs get this setting too.
    Mooncap::Services::AnalyticsManager::SetEnabled(settings.analyticsEnabled);
    if (!windowed) return;

    // Kept for the whole run: the platform services point at them.
    static std::unique_ptr<Engine::SocketReachability> reachability;
    static std::unique_ptr<Engine::ClipboardShareService> share;
    reachability =
        std::make_unique<Engine::SocketReachability>(settings.reachabilityAddress, settings.reachabilityTimeoutSeconds);
    share = std::make_unique<Engine::ClipboardShareService>();
    Engine::Reachability::SetCurrent(reachability.get());
    Engine::ShareService::SetCurrent(share.get());
}

} // namespace Corvane::Studio
