#include "engine/skeleton/RigFile.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Png.h"
#include "engine/io/SafeFile.h"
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
    std::string error;
    const auto bytes = ReadWholeFile(path, &error, MAX_RIG_FILE_BYTES);
    if (!bytes) {
        Log::Error("Rig file " + path + ": expected a readable file of at most " + std::to_string(MAX_RIG_FILE_BYTES) +
                   " bytes (" + error + "); not loaded");
        return nullptr;
    }
    const std::string folder =
        pictureFolder.empty() ? (std::filesystem::path(path).parent_path() / "pictures").string() : pictureFolder;
    return ParseRig(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), path,
                    PictureFolderLookup(folder));
}

} // namespace Engine::Skeleton
