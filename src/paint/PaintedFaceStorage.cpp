/*
 * Cuts a painted picture to the outline of a face and then records the finished face in a file, in
 * memory and with its mask. Both functions work only on what they are handed, since the class
 * holds no state of its own.
 */
#include "paint/PaintedFaceStorage.h"

#include <string>

#include "character/CharacterData.h"
#include "core/FileManager.h"
#include "core/SpriteCreator.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Png.h"

namespace Mooncap::Paint {

// The painted picture comes by value, so the masking changes this function's own copy. A failed
// MaskTexture gives the same empty image as a difference in size.
Engine::Image PaintedFaceStorage::MaskedFace(Engine::Image painted, const Engine::Image& source) {
    if (painted.Width() != source.Width() || painted.Height() != source.Height()) return {};
    if (!FileIOManager::SpriteCreator::MaskTexture(&painted, &source)) return {};
    return painted;
}

bool PaintedFaceStorage::Keep(const Engine::Image& face, Character::CharacterData& characters,
                              Character::CharacterType character, MaskType mask) {
    const std::string name(Character::ToString(character));
    const std::string path = characters.GetPaintedFaceFilePath(character);
    bool written = false;
    if (Engine::DataFolder::Path().empty() || path.empty()) {
        // Never a file relative to the working folder.
        Engine::Log::Warning("Save: no data folder, so the painted face of " + name + " is kept for this run only");
    } else if (const auto bytes = Engine::EncodePng(face)) {
        // The result is true only through this line: a missing folder, an empty path or a face
        // that gives no PNG bytes all leave it false.
        written = FileIOManager::FileManager::WriteFile(path, *bytes);
    }
    // Memory is set outside the branches above, so the new face is in use for this run whatever
    // became of the file.
    characters.SetPaintedHeadSprite(character, FileIOManager::SpriteCreator::LoadSpriteFromTexture(&face));
    characters.SetFaceMask(character, mask);
    return written;
}

} // namespace Mooncap::Paint
