#pragma once
#include <cstdint>

namespace Mooncap::Utilities {

// The two values stored under the tutorial keys.
enum class TutorialCompleted : int32_t { No = 0, Yes = 1 };

} // namespace Mooncap::Utilities
