#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// "line L, column C" (both from 1, counting bytes) of the byte at `offset` of `text`, for log lines that
// point into a data file. An offset past the end names the end.
std::string LineAndColumn(std::string_view text, size_t offset);

} // namespace Engine
