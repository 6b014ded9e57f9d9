/*
 * Keeps one process-wide pointer to the service in use, with a recording service to fall back on,
 * while the desktop service reports each failure as Failed plus a log line.
 */
#include "engine/platform/ShareService.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace Engine {

namespace {
ShareService* g_Current = nullptr;
}

ShareService::~ShareService() {
    if (g_Current == this) g_Current = nullptr;
}

ShareService& ShareService::Current() {
    // Built on the first call and kept until exit, so callers get a valid reference even with
    // nothing installed.
    static RecordingShareService fallback;
    return g_Current ? *g_Current : fallback;
}

void ShareService::SetCurrent(ShareService* service) { g_Current = service; }

ShareService::Result ClipboardShareService::ShareText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Log::Warning("Share: no clipboard without a window; nothing was shared");
        return Result::Failed;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("Share: the clipboard refused the text (") + SDL_GetError() + ")");
        return Result::Failed;
    }
    return Result::CopiedToClipboard;
}

} // namespace Engine
