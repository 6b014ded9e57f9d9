/*
 * Reads a JSON data file for the picture and rig names among its texts, and queues the pictures
 * behind both for decoding before a scene asks for them.
 */
#include "scenes/PreloadNamedArt.h"

#include "engine/io/AssetFolder.h"
#include "engine/io/Json.h"
#include "engine/skeleton/RigFile.h"
#include "uikit/UiKit.h"

namespace Mooncap::Scenes {

NamedArt ArtNamedIn(const std::string& relativeDataFile) {
    NamedArt named;
    std::string error;
    const auto document = Engine::JsonDocument::Load(Engine::AssetFolder::Resolve(relativeDataFile), {}, &error);
    if (!document) return named;
    named.pictures = Engine::JsonRead::TextsEndingWith(document->Root(), ".png");
    // Taken by non-const reference so that a name can be moved out; "rigs/cat.json" is kept, while
    // "data/cat.json" fails the prefix test and is dropped.
    for (std::string& rig : Engine::JsonRead::TextsEndingWith(document->Root(), ".json"))
        if (rig.starts_with("rigs/")) named.rigs.push_back(std::move(rig));
    return named;
}

void PreloadArtNamedIn(const std::string& relativeDataFile) {
    const NamedArt named = ArtNamedIn(relativeDataFile);
    for (const std::string& picture : named.pictures) PreloadArt(picture);
    for (const std::string& rig : named.rigs)
        Engine::Skeleton::PreloadRigPictures(Engine::AssetFolder::Resolve(rig), Engine::AssetFolder::Path());
}

} // namespace Mooncap::Scenes
