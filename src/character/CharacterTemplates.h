#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "character/CostumePartType.h"
#include "character/CostumeRemovingPlaceType.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace Engine::Skeleton {
class SkeletonData;
}

namespace Mooncap::Character {

// The scene-object templates that the catalogue names (a character's rig template, its paint-scene head):
// each is a rig file and the skins it shows until the scene dresses it. data/characters/templates.json:
//   {"Templates": [{"Name": "PipkinCharacter", "Rig": "rigs/characters/cast.json",
//                   "Skins": ["Pipkin_Body", "Pipkin_Head"], "Animation": "Idle",
//                   "BodyCollider": {"Center": [0, 250], "Size": [230, 500]},
//                   "BodyParts": [{"Type": "Hat", "Center": [0, 482], "Size": [200, 110]}],
//                   "RemovingPlaces": [{"Type": "Top", "Position": [0, 470]}]}]}
// Rig pictures are read from the asset folder (the art build's PNGs). Places and sizes are rig pixels.
//
// A template with a body collider is a dress-up rig: its root carries CharacterBehavior and a box collider
// on the "Character" layer (off until a costume item is dragged), one child "BodyPart<Type>" per body part
// with a CharacterCostumePart and its own box (off until the rig is set up), and one child
// "RemovingPlace<Type>" per marker.
struct CharacterBodyPartBox {
    CostumePartType Type = CostumePartType::None;
    Engine::Vector2 Center;
    Engine::Vector2 Size;
};
struct CharacterRemovingPlace {
    CostumeRemovingPlaceType Type = CostumeRemovingPlaceType::None;
    Engine::Vector2 Position;
};
struct CharacterTemplate {
    std::string Name;
    std::string Rig;                                  // relative to the asset folder
    std::vector<std::string> Skins;                   // combined over the rig's default skin, in order
    std::string Animation;                            // looped from the start; empty plays nothing
    std::optional<CharacterBodyPartBox> BodyCollider; // Type unused
    std::vector<CharacterBodyPartBox> BodyParts;
    std::vector<CharacterRemovingPlace> RemovingPlaces;
};

class CharacterTemplates {
public:
    // A malformed file logs one line naming the file and the place, and gives an empty set.
    static CharacterTemplates Load(const std::string& path, const std::string& assetFolder);

    // The template of that name as a prefab, or nullptr.
    const Engine::Prefab* Find(const std::string& name) const;
    const std::vector<CharacterTemplate>& All() const { return m_Templates; }
    // Pixel size of the picture that the template shows in the slot (its skins over the rig's default skin,
    // the slot's setup attachment), or {0, 0} when the template, its rig, the slot or the picture is missing.
    std::array<int, 2> SlotPictureSize(const std::string& templateName, const std::string& slotName) const;

    // The rig of a template path, loaded once per path while anything holds it; nullptr (logged by the loader)
    // when it cannot be read.
    static std::shared_ptr<Engine::Skeleton::SkeletonData> LoadRig(const std::string& assetFolder,
                                                                   const std::string& rig);
    // The rig of that path if something holds it now; never loads it.
    static std::shared_ptr<Engine::Skeleton::SkeletonData> LoadedRig(const std::string& assetFolder,
                                                                     const std::string& rig);

private:
    std::vector<CharacterTemplate> m_Templates;
    std::map<std::string, Engine::Prefab> m_Prefabs;
    std::string m_AssetFolder;
    mutable std::map<std::string, nlohmann::json> m_RigFiles; // parsed once for SlotPictureSize
};

} // namespace Mooncap::Character
