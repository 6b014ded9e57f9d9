#include "engine/platform/WebPlatform.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/PreferencesStore.h"
#include "engine/io/TextureCache.h"

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

namespace Engine {

namespace {
std::function<void()>& StatsReporter() {
    static std::function<void()> reporter;
    return reporter;
}
std::function<size_t()>& StatsMeasured() {
    static std::function<size_t()> measured;
    return measured;
}
std::function<void(size_t)>& StatsWindowReporter() {
    static std::function<void(size_t)> reporter;
    return reporter;
}
size_t& StatsWindowStart() {
    static size_t first = 0;
    return first;
}

#ifdef __EMSCRIPTEN__
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* platform) {
    static_cast<WebPlatform*>(platform)->SetPageHidden(event->hidden != 0);
    return EM_FALSE;
}

void BrowserFrame(void* platform) {
    if (!static_cast<WebPlatform*>(platform)->RunOneFrame()) {
        Log::Info("The game has ended; the page keeps its last picture");
        emscripten_cancel_main_loop();
    }
}

EM_JS(int, PageIsOnline, (), { return navigator.onLine ? 1 : 0; });

// 2: the share sheet opened, 1: copied to the clipboard, 0: neither could be asked for.
EM_JS(int, SharePageText, (const char* text), {
    const value = UTF8ToString(text);
    if (navigator.share) {
        navigator.share({text : value}).catch(function(){});
        return 2;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(value).catch(function(){});
        return 1;
    }
    return 0;
});
#endif
} // namespace

WebPlatform::WebPlatform(std::unique_ptr<Platform> inner) : m_Inner(std::move(inner)) {
    m_InnerPaused = m_Inner->IsPaused();
    m_Inner->SetPauseListener([this](bool paused) {
        const bool was = IsPaused();
        m_InnerPaused = paused;
        PauseChanged(was);
    });
#ifdef __EMSCRIPTEN__
    EmscriptenVisibilityChangeEvent state;
    if (emscripten_get_visibility_status(&state) == EMSCRIPTEN_RESULT_SUCCESS) m_Hidden = state.hidden != 0;
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibilityChange);
#endif
}

WebPlatform::~WebPlatform() {
#ifdef __EMSCRIPTEN__
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
#endif
    m_Inner->SetPauseListener(nullptr);
}

bool WebPlatform::PollEvents() { return m_Inner->PollEvents(); }

void WebPlatform::SetPageHidden(bool hidden) {
    if (hidden == m_Hidden) return;
    const bool was = IsPaused();
    m_Hidden = hidden;
    Log::Info(hidden ? "The page is hidden: the game pauses" : "The page is shown again: the game goes on");
    PauseChanged(was);
    if (hidden) PreferencesStore::Instance().Save();
}

void WebPlatform::SetStatsReporter(std::function<void()> reporter, std::function<size_t()> measured,
                                   std::function<void(size_t)> reportSince) {
    StatsReporter() = std::move(reporter);
    StatsMeasured() = std::move(measured);
    StatsWindowReporter() = std::move(reportSince);
    StatsWindowStart() = 0;
}

void WebPlatform::PauseChanged(bool wasPaused) {
    if (IsPaused() != wasPaused && m_PauseListener) m_PauseListener(IsPaused());
}

bool WebPlatform::RunOneFrame() {
    const double start = RealTimeSeconds();
    if (!m_Frame()) return false;
    // The loader's work (pictures for the next scene, sounds) in what is left of the frame, and a little
    // even after a long frame so that it always moves on.
    if (!IsPaused()) TextureCache::WorkHere(std::max(MIN_LOADER_SECONDS, FRAME_SECONDS - (RealTimeSeconds() - start)));
    return true;
}

void WebPlatform::RunFrames(const std::function<bool()>& frame) {
    // Kept here: the browser calls it long after this function has handed control back.
    m_Frame = frame;
#ifdef __EMSCRIPTEN__
    // 0 frames a second: the browser's animation frames. Simulating an endless loop keeps the caller's stack
    // (the program's objects) as it is; nothing after this call runs.
    emscripten_set_main_loop_arg(BrowserFrame, this, 0, 1);
#else
    while (RunOneFrame()) {}
#endif
}

std::optional<bool> WebReachability::PollProbe() {
#ifdef __EMSCRIPTEN__
    return PageIsOnline() != 0;
#else
    return false;
#endif
}

ShareService::Result WebShareService::ShareText(const std::string& text) {
#ifdef __EMSCRIPTEN__
    switch (SharePageText(text.c_str())) {
    case 2: return Result::SheetOpened;
    case 1: return Result::CopiedToClipboard;
    default: break;
    }
#else
    (void)text;
#endif
    Log::Warning("This browser can neither share nor copy a text");
    return Result::Failed;
}

void InstallWebServices() {
    static WebReachability reachability;
    static WebShareService share;
    Reachability::SetCurrent(&reachability);
    ShareService::SetCurrent(&share);
}

} // namespace Engine

#ifdef __EMSCRIPTEN__
extern "C" EMSCRIPTEN_KEEPALIVE void mooncap_report_stats() {
    if (Engine::StatsReporter()) Engine::StatsReporter()();
}

extern "C" EMSCRIPTEN_KEEPALIVE void mooncap_start_stats_window() {
    if (Engine::StatsMeasured()) Engine::StatsWindowStart() = Engine::StatsMeasured()();
}

extern "C" EMSCRIPTEN_KEEPALIVE void mooncap_report_stats_window() {
    if (Engine::StatsWindowReporter()) Engine::StatsWindowReporter()(Engine::StatsWindowStart());
}

// The game's clock, in seconds of game time (it stands still while the game is paused).
extern "C" EMSCRIPTEN_KEEPALIVE double mooncap_game_seconds() { return Engine::Time::TimeSinceStart(); }
#endif
