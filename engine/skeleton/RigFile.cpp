#include "engine/skeleton/RigFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Png.h"
#include "engine/render/Texture.h"

namespace Engine::Skeleton {

namespace {

bool SafePictureName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '/';
        if (!ok) return false;
    }
    return true;
}

} // namespace

PictureLookup PictureFolderLookup(const std::string& pictureFolder) {
    return [pictureFolder](const std::string& name) -> std::shared_ptr<Material> {
        if (!SafePictureName(name)) {
            Log::Error("Rig picture name \"" + name + "\" is not allowed (letters, digits, _ - / only)");
            return nullptr;
        }
        const std::string path = (std::filesystem::path(pictureFolder) / (name + ".png")).string();
        std::optional<Image> image = LoadPngFile(path);
        if (!image) return nullptr;
        std::shared_ptr<Texture> texture = Texture::FromImage(std::move(*image), name);
        if (!texture) return nullptr;
        return Material::Create(name, std::move(texture));
    };
}

std::shared_ptr<SkeletonData> LoadRigFile(const std::string& path, const std::string& pictureFolder) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        Log::Error("Rig file " + path + ": cannot be read (" + error.message() + ")");
        return nullptr;
    }
    if (size > MAX_RIG_FILE_BYTES) {
        Log::Error("Rig file " + path + ": larger than " + std::to_string(MAX_RIG_FILE_BYTES) + " bytes; not loaded");
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        Log::Error("Rig file " + path + ": cannot be read");
        return nullptr;
    }
    const std::string folder =
        pictureFolder.empty() ? (std::filesystem::path(path).parent_path() / "pictures").string() : pictureFolder;
    return ParseRig(text, path, PictureFolderLookup(folder));
}

} // namespace Engine::Skeleton
