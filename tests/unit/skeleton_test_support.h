#pragma once
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Material.h"
#include "engine/skeleton/RigFile.h"
#include "engine/skeleton/RigLoader.h"

// Paths of the committed test rigs, and a picture lookup that makes one-colour textures of a fixed size.
namespace SkeletonTestSupport {

inline std::string RigPath(const std::string& fileName) {
    return std::string(MOONCAP_SOURCE_ASSETS_DIR) + "/rigs/" + fileName;
}

inline std::shared_ptr<const Engine::Skeleton::SkeletonData> LoadTestRig(const std::string& fileName) {
    return Engine::Skeleton::LoadRigFile(RigPath(fileName));
}

inline std::shared_ptr<Engine::Texture> SolidTexture(int width, int height, Engine::Color color,
                                                     const std::string& name = "") {
    Engine::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.SetPixel(x, y, color);
    return Engine::Texture::FromImage(std::move(image), name);
}

// Every picture is a 32 × 16 texture of one colour, except "nothing", which does not exist.
inline Engine::Skeleton::PictureLookup SolidPictures() {
    return [](const std::string& name) -> std::shared_ptr<Engine::Skeleton::Material> {
        if (name == "nothing") return nullptr;
        return Engine::Skeleton::Material::Create(name, SolidTexture(32, 16, Engine::Color::White(), name));
    };
}

} // namespace SkeletonTestSupport
