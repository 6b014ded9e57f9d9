/*
 * Advances the game clock once per frame, treating a negative step as zero.
 */
#include "engine/core/Time.h"

namespace Engine {

void Time::BeginFrame(float deltaTime) {
    s_DeltaTime = deltaTime < 0 ? 0 : deltaTime;
    s_Time += s_DeltaTime;
    ++s_Frame;
}

void Time::Reset() {
    s_DeltaTime = 0;
    s_Time = 0;
    s_Frame = 0;
}

} // namespace Engine
