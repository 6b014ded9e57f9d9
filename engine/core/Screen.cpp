/*
 * Answers the screen size from a borrowed source, or 1920×1080 while none is set.
 */
#include "engine/core/Screen.h"

namespace Engine::Screen {

namespace {
const ScreenSource* g_Source = nullptr;
}

Vector2 Size() { return g_Source ? g_Source->ScreenSize() : Vector2{1920, 1080}; }

void SetSource(const ScreenSource* source) { g_Source = source; }

} // namespace Engine::Screen
