#pragma once

struct SDL_Window;

namespace Engine {

// Frees the X server's own screen saver held off through this window's connection, on X11; nothing elsewhere.
// SDL's X11 backend asks a D-Bus screen-saver service first and, where there is none, holds the X server's saver
// off itself; freeing it again then goes only to the absent service, so the X server's saver stayed held off.
// The X server counts each connection's holds; SDL makes at most one, and a release beyond the count is
// ignored. The library SDL uses for it (libXss) is loaded when first needed; without it this does nothing.
void FreeX11ScreenSaver(SDL_Window* window);

} // namespace Engine
