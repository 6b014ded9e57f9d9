#pragma once
#include <cstdint>

namespace Corvane::ParentalGate {

// The parental gate panel's animator triggers.
enum class ParentalLockanimation : int32_t {
    none = -1,
    ScreenIn = 0,
    ScreenOut = 1,
};

} // namespace Corvane::ParentalGate
