#include "engine/platform/Platform.h"

#include "engine/core/Log.h"

namespace Engine {

namespace {
Platform* g_Current = nullptr;
}

Rect Platform::SafeArea() const {
    const Vector2 size = ScreenSize();
    return {0, 0, size.x, size.y};
}

bool Platform::OpenURL(const std::string& url) {
    Log::Warning("This platform cannot open " + url);
    return false;
}

std::string Platform::AppVersion() const { return MOONCAP_APP_VERSION; }

Platform& Platform::Current() {
    static NullPlatform fallback;
    return g_Current ? *g_Current : fallback;
}

void Platform::SetCurrent(Platform* platform) {
    g_Current = platform;
    Screen::SetSource(platform);
}

} // namespace Engine
