/*
 * Gets the window's X11 display from SDL and releases the hold on that same connection, through a
 * function looked up at run time.
 */
#include "engine/platform/X11ScreenSaver.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <dlfcn.h>
#endif

namespace Engine {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {
using SuspendFunction = void (*)(Display*, Bool);

SuspendFunction LoadSuspend() {
    void* library = dlopen("libXss.so.1", RTLD_LAZY | RTLD_LOCAL);
    return library ? reinterpret_cast<SuspendFunction>(dlsym(library, "XScreenSaverSuspend")) : nullptr;
}
} // namespace

void FreeX11ScreenSaver(SDL_Window* window) {
    if (!window) return;
    SDL_SysWMinfo info;
    // SDL checks this version before filling the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // Looked up once per run; a failed lookup stays null and is not retried.
    static const SuspendFunction suspend = LoadSuspend();
    if (suspend) suspend(info.info.x11.display, False);
}
#else
// An SDL without X11 (the browser's) has no X server to free.
void FreeX11ScreenSaver(SDL_Window*) {}
#endif

} // namespace Engine
