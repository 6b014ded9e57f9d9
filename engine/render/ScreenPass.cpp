/*
 * Keeps one global screen pass; setting another replaces it, nullptr removes it.
 */
#include "engine/render/ScreenPass.h"

namespace Engine {

namespace {
ScreenPass g_Pass = nullptr;
}

void SetScreenPass(ScreenPass pass) { g_Pass = pass; }

ScreenPass CurrentScreenPass() { return g_Pass; }

} // namespace Engine
