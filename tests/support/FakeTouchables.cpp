#include "support/FakeTouchables.h"

#include <cmath>

namespace FakeTouchables {

std::string Entry(const char* call, Engine::Vector3 position, std::string_view state) {
    std::string line = std::string(call) + " " + std::to_string(std::lround(position.x)) + " " +
                       std::to_string(std::lround(position.y));
    // The input passes screen pixels with z 0; anything else is a fault worth seeing in the log.
    if (position.z != 0) line += " z=" + std::to_string(position.z);
    if (!state.empty()) line += " " + std::string(state);
    return line;
}

} // namespace FakeTouchables
