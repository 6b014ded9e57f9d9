/*
 * Keeps one process-wide folder path, "assets" until Set replaces it, and joins relative names
 * onto it; an absolute name passed to Resolve replaces the folder.
 */
#include "engine/io/AssetFolder.h"

#include <filesystem>

namespace Engine {

namespace {
std::string& Current() {
    static std::string path = "assets";
    return path;
}
} // namespace

void AssetFolder::Set(std::string path) { Current() = std::move(path); }
const std::string& AssetFolder::Path() { return Current(); }
std::string AssetFolder::Resolve(const std::string& relative) {
    return (std::filesystem::path(Current()) / relative).string();
}

} // namespace Engine
