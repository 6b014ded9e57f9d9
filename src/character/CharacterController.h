#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}

namespace Mooncap::Character {
class CharacterBehavior;
class CharacterData;
} // namespace Mooncap::Character

namespace Mooncap::Character::Controller {

// Creates the chosen character's dress-up rig under the character parent when the scene starts, sets it up,
// reports the scene entered and starts the scene's music.
class CharacterController : public Engine::Component {
public:
    // What the scene adds to the rig before its Setup (its particle systems); may be empty.
    using RigDressing = std::function<void(CharacterBehavior& rig)>;

    CharacterController(Engine::GameObject* characterParent, std::shared_ptr<CharacterData> characterData,
                        RigDressing dressRig = {})
        : m_CharacterParent(characterParent), m_CharacterData(std::move(characterData)),
          m_DressRig(std::move(dressRig)) {}

    // The rig made at start, or null before that or when the catalogue had no template.
    CharacterBehavior* Rig() const { return m_Rig; }

protected:
    void Start() override { CreateCharater(); }

private:
    void CreateCharater();

    Engine::GameObject* m_CharacterParent;
    std::shared_ptr<CharacterData> m_CharacterData;
    RigDressing m_DressRig;
    CharacterBehavior* m_Rig = nullptr;
};

} // namespace Mooncap::Character::Controller
