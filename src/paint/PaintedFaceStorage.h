#pragma once
#include "character/CharacterType.h"
#include "engine/render/Image.h"
#include "paint/catalogue/MaskType.h"

namespace Mooncap::Character {
class CharacterData;
}

namespace Mooncap::Paint {

// Keeping a painted face: the image, its PNG file in the data folder, the face in memory and the mask record.
class PaintedFaceStorage {
public:
    PaintedFaceStorage() = delete;

    // The painted picture made transparent wherever the face's own picture is (alpha exactly 0); empty when the
    // two differ in size.
    static Engine::Image MaskedFace(Engine::Image painted, const Engine::Image& source);

    // Writes the face as a PNG (atomically: a kill leaves the old file or the new one) unless there is no data
    // folder, in which case one line says the face is kept for this run only; then sets it as the character's
    // painted face in memory and stores the mask (None removes a mask kept before). False when the file could
    // not be written (logged; memory and mask are still set).
    static bool Keep(const Engine::Image& face, Character::CharacterData& characters,
                     Character::CharacterType character, MaskType mask);
};

} // namespace Mooncap::Paint
