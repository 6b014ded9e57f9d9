/*
 * Settles on one folder for saved data and remembers it for the rest of the program. Resolve takes
 * the first source that has a value, has CreateFolder turn it into an existing absolute folder,
 * clears leftover temporaries there and then stores the path. The stored path is a single static
 * string behind Current, which Set also writes and Path reads, so Path is empty until one of the
 * two has run.
 */
#include "engine/io/DataFolder.h"

#include <cstdlib>
#include <filesystem>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/io/SafeFile.h"

namespace Engine {
namespace {
constexpr const char* ORGANISATION = "Mooncap";
constexpr const char* APPLICATION = "Halloween";

// The null test comes first, so an unset variable can be passed straight in; an empty string fails
// because its first character is the terminator.
bool IsAbsolute(const char* value) { return value && value[0] == '/'; }

#if defined(__linux__) || defined(__FreeBSD__) || defined(__OpenBSD__) || defined(__NetBSD__)
// SDL's per-user folder takes an empty or relative XDG_DATA_HOME or HOME as it stands; ours follows the rules.
std::optional<std::string> PlatformFolder() {
    std::string problem;
    auto folder = DataFolder::XdgFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), &problem);
    if (!folder) Log::Error("No data folder: " + problem);
    return folder;
}
#else
std::optional<std::string> PlatformFolder() {
    // Creates the folder itself; works without SDL_Init.
    char* folder = SDL_GetPrefPath(ORGANISATION, APPLICATION);
    if (!folder) {
        Log::Error(std::string("No data folder: the per-user folder is not available (") + SDL_GetError() + ")");
        return std::nullopt;
    }
    // Copied before SDL_free, since SDL allocated the buffer and the caller has to release it.
    std::string result = folder;
    SDL_free(folder);
    return result;
}
#endif

// Errors go through error codes instead of exceptions, and the first one skips the later steps.
// The type check catches a plain file at the path; when the query itself fails, is_directory is
// false and the result is also not_a_directory.
std::optional<std::string> CreateFolder(const std::string& chosen, const char* source) {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::absolute(chosen, ec);
    if (!ec) std::filesystem::create_directories(folder, ec);
    std::error_code typeError;
    if (!ec && !std::filesystem::is_directory(folder, typeError)) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        Log::Error("Cannot use data folder '" + chosen + "' (from " + source + "): " + ec.message());
        return std::nullopt;
    }
    // "/a/./b//" normalises to "/a/b/" and the loop leaves "/a/b". The size test keeps the root
    // "/" from becoming empty.
    std::string text = folder.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}
} // namespace

std::string& DataFolder::Current() {
    // Path hands out a reference to this string, so a reference kept by a caller shows the new
    // text after a later Set or Resolve.
    static std::string folder;
    return folder;
}

std::optional<std::string> DataFolder::Resolve(std::optional<std::string> fromCommandLine) {
    std::optional<std::string> folder;
    if (fromCommandLine && !fromCommandLine->empty()) {
        folder = CreateFolder(*fromCommandLine, "--data-dir");
    } else if (const char* env = std::getenv(ENVIRONMENT_VARIABLE); env && *env) {
        folder = CreateFolder(env, ENVIRONMENT_VARIABLE);
    } else if (auto platform = PlatformFolder()) {
        folder = CreateFolder(*platform, "the per-user folder");
    }
    // Leaves before Current is written, so a path stored earlier survives a failed call.
    if (!folder) return std::nullopt;
    RemoveLeftoverTemporaries(*folder);
    Current() = *folder;
    return folder;
}

std::optional<std::string> DataFolder::XdgFolder(const char* xdgDataHome, const char* home, std::string* problem) {
    // "/data/" becomes "/data", and "/" becomes empty, so joining with "/" below gives no doubled
    // slash.
    auto withoutTrailingSlashes = [](std::string text) {
        while (!text.empty() && text.back() == '/') text.pop_back();
        return text;
    };
    std::string base;
    if (IsAbsolute(xdgDataHome))
        base = withoutTrailingSlashes(xdgDataHome);
    else if (IsAbsolute(home))
        base = withoutTrailingSlashes(home) + "/.local/share";
    else {
        if (problem) *problem = "neither XDG_DATA_HOME nor HOME names an absolute folder";
        return std::nullopt;
    }
    return base + "/" + ORGANISATION + "/" + APPLICATION;
}

const std::string& DataFolder::Path() { return Current(); }

void DataFolder::Set(std::string path) { Current() = std::move(path); }

} // namespace Engine
