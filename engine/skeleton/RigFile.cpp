/*
 * Connects rig files on disk with the rig parser and turns picture names into materials with a PNG
 * texture. LoadRigFile reads the file and hands its text to ParseRig together with a lookup, which
 * the parser calls for the pictures it meets. PreloadRigPictures may run earlier on the same file
 * and queues the images in TextureCache; the lookup takes an image from there when it can and
 * decodes the PNG itself otherwise. The two sides meet only through the path string, so both have
 * to build it from the same folder and name.
 */
#include "engine/skeleton/RigFile.h"

#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Png.h"
#include "engine/io/SafeFile.h"
#include "engine/io/TextureCache.h"
#include "engine/render/Texture.h"

namespace Engine::Skeleton {

namespace {

// The name becomes part of a file path, so only listed characters pass: "hero/arm_1" is accepted,
// "arm.png" is not because of its dot. A leading '/' is refused because joining an absolute path
// would replace the picture folder instead of extending it.
bool SafePictureName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '/';
        if (!ok) return false;
    }
    return true;
}

// Every "picture" member of the attachments (region or mesh) of every skin.
void CollectPictureNames(const nlohmann::json& root, std::set<std::string>& names) {
    // Members of an unexpected shape are skipped without a word, since ParseRig checks the same
    // document and reports them. An attachment without a "picture" member adds nothing here; the
    // lookup decodes its picture on demand.
    const auto skins = root.find("skins");
    if (skins == root.end() || !skins->is_array()) return;
    for (const nlohmann::json& skin : *skins) {
        if (!skin.is_object()) continue;
        const auto attachments = skin.find("attachments");
        if (attachments == skin.end() || !attachments->is_array()) continue;
        for (const nlohmann::json& attachment : *attachments) {
            if (!attachment.is_object()) continue;
            const auto picture = attachment.find("picture");
            if (picture != attachment.end() && picture->is_string()) names.insert(picture->get<std::string>());
        }
    }
}

std::string PictureFolderOf(const std::string& path, const std::string& pictureFolder) {
    // For "rigs/hero.json" and no folder given this yields "rigs/pictures".
    return pictureFolder.empty() ? (std::filesystem::path(path).parent_path() / "pictures").string() : pictureFolder;
}

} // namespace

PictureLookup PictureFolderLookup(const std::string& pictureFolder) {
    // The folder is captured by copy, so the lookup stays usable after the caller's string is
    // gone.
    return [pictureFolder](const std::string& name) -> std::shared_ptr<Material> {
        if (!SafePictureName(name)) {
            Log::Error("Rig picture name \"" + name + "\" is not allowed (letters, digits, _ - / only)");
            return nullptr;
        }
        const std::string path = (std::filesystem::path(pictureFolder) / (name + ".png")).string();
        std::optional<Image> image = TextureCache::TakePreloaded(path); // PreloadRigPictures
        if (!image) image = LoadPngFile(path);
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
    return ParseRig(AsText(*bytes), path, PictureFolderLookup(PictureFolderOf(path, pictureFolder)));
}

int PreloadRigPictures(const std::string& path, const std::string& pictureFolder) {
    // Quiet: a file that cannot be read or parsed here is reported by LoadRigFile, which reads it again.
    const auto bytes = ReadWholeFile(path, nullptr, MAX_RIG_FILE_BYTES);
    if (!bytes) return 0;
    const auto document = JsonDocument::Parse(AsText(*bytes), path, {MAX_RIG_FILE_BYTES, MAX_RIG_NESTING});
    if (!document || !document->Root().is_object()) return 0;
    std::set<std::string> names;
    CollectPictureNames(document->Root(), names);
    const std::string folder = PictureFolderOf(path, pictureFolder);
    int queued = 0;
    // The set holds each name once, so a picture shared by several attachments is queued and
    // counted once.
    for (const std::string& name : names) {
        if (!SafePictureName(name)) continue;
        TextureCache::Preload((std::filesystem::path(folder) / (name + ".png")).string(),
                              TextureCache::PreloadFor::OwnCopy);
        ++queued;
    }
    return queued;
}

} // namespace Engine::Skeleton
