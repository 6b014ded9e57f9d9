/*
 * Searches a whole data file for texts with picture and rig endings and queues what it finds,
 * whatever keys those texts stand under.
 */
#include "scenes/PreloadNamedArt.h"

#include "engine/io/AssetFolder.h"
#include "engine/io/Json.h"
#include "engine/skeleton/RigFile.h"
#include "uikit/UiKit.h"

namespace Mooncap::Scenes {

void PreloadArtNamedIn(const std::string& relativeDataFile) {
    std::string error;
    const auto document = Engine::JsonDocument::Load(Engine::AssetFolder::Resolve(relativeDataFile), {}, &error);
    if (!document) return;
    for (const std::string& picture : Engine::JsonRead::TextsEndingWith(document->Root(), ".png")) PreloadArt(picture);
    // Only texts that begin with "rigs/" pass, so another .json name in the data is skipped.
    for (const std::string& rig : Engine::JsonRead::TextsEndingWith(document->Root(), ".json"))
        if (rig.starts_with("rigs/"))
            Engine::Skeleton::PreloadRigPictures(Engine::AssetFolder::Resolve(rig), Engine::AssetFolder::Path());
}

} // namespace Mooncap::Scenes
