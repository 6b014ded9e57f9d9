#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Files that survive the process being killed at any moment. These functions do not log: they
// describe a failure in *error (when given) so that the caller can write one line naming its file.

// Writes a temporary file beside `path`, flushes it to disk, renames it over `path` and flushes the
// folder. On failure the temporary is removed, the previous file at `path` is left as it was, and
// false is returned. (If only the final flush of the folder fails, the new contents are in place
// but may not yet be durable; false is returned then too.)
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string* error = nullptr);

// Refuses files above this many bytes unless told otherwise.
constexpr size_t DEFAULT_MAX_READ_BYTES = size_t{256} * 1024 * 1024;

// The whole file, or none when it is missing, unreadable, not a regular file or larger than maxBytes.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::string* error = nullptr,
                                                  size_t maxBytes = DEFAULT_MAX_READ_BYTES);

// The size of the regular file at `path`, 0 when there is none, or none when something else is there (a link is
// not followed, a named pipe does not block) or it cannot be inspected.
std::optional<uint64_t> RegularFileSize(const std::string& path, std::string* error = nullptr);

// Appends `bytes` to the regular file at `path`, made when missing. A link at `path` is not followed and a named
// pipe or device is not waited for: anything but a regular file is refused, as is a short write.
bool AppendToRegularFile(const std::string& path, std::span<const uint8_t> bytes, std::string* error = nullptr);

// Bytes read by ReadWholeFile as text, without a copy (valid while `bytes` lives).
inline std::string_view AsText(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Temporaries left in `folder` by a process killed in the middle of WriteFileAtomically. Call at
// start-up, before anything writes there. Returns how many were removed.
size_t RemoveLeftoverTemporaries(const std::string& folder);

} // namespace Engine
