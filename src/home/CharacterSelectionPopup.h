#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "character/CharacterType.h"
#include "core/SceneName.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "uikit/Wiggle.h"

namespace Engine {
class GameObject;
}
namespace Corvane::Inputs {
class InputManager;
}
namespace Corvane::Studio {
class PanelAnimator;
}
namespace Mooncap::Character {
class CharacterData;
}

namespace Mooncap::Home {

class CharacterUIComponent;

enum class PopupStatus : int32_t {
    Show = 0,
    Hide = 1,
};

// The popup where the child picks the character for dress-up or face paint: one button per character of the
// catalogue's selection list. The pick becomes the game's selected character, then the screen fades towards
// the activity's scene under the loading overlay. Until an activity's tutorial is completed the popup is that
// tutorial's first step: only Pipkin can be picked, after a voice-over asking for it (repeated), with a hand
// pointing at Pipkin's button; a press on a button that cannot be picked yet rocks it with a soft "not yet"
// and, once the hand is showing, points it at Pipkin's button afresh. Its panel's own active flag tells whether
// it is open; once closed, the panel stays on screen only for its closing animation and no longer counts as
// open.
class CharacterSelectionPopup : public Engine::Component {
public:
    static constexpr const char* SHOW_POPUP = "Show";
    static constexpr const char* HIDE_POPUP = "Hide";
    // The animator state its closing animation ends in, and how long the panel waits for it at most.
    static constexpr const char* HIDDEN_STATE = "Hidden";
    static constexpr float HIDE_ANIMATION_LIMIT = 1.0f; // seconds
    static constexpr float VO_REPEAT_DELAY = 6.0f;      // seconds after the prompt's end
    static constexpr float DRESS_UP_PROMPT_LENGTH = 6.0f;
    static constexpr float PAINT_PROMPT_LENGTH = 2.5f;

    static inline CharacterSelectionPopup* Instance = nullptr;

    // Makes one button of the template under `parent` (the container lays them out) and returns its component.
    using ButtonTemplate = std::function<CharacterUIComponent*(Engine::GameObject& parent, int index)>;

    struct References {
        std::shared_ptr<Character::CharacterData> characterData;
        ButtonTemplate characterUIPrefab;
        Engine::GameObject* parent = nullptr;
        Engine::GameObject* characterUIPanel = nullptr;
        Corvane::Studio::PanelAnimator* popupAnimator = nullptr; // may be absent
        Engine::GameObject* hand = nullptr;
        Engine::Vector2 characterButtonPosition; // canvas units, where the hand points in the tutorial
        Corvane::Inputs::InputManager* inputManager = nullptr;
        Mooncap::Scenes::Wiggle::Settings notYet; // how a locked button rocks when pressed
    };

    explicit CharacterSelectionPopup(References references);

    void Show(Helper::SceneName selectedScene);
    void Hide();
    void OnBack() { Hide(); }
    bool IsPopupOpned() const;
    void OnClickCharacter(int character);
    // A press on the button of `character` while it cannot be picked.
    void OnLockedCharacter(Character::CharacterType character);
    // Exactly one button of the type, or nullptr after the log line "CharacterUIComponent <failure>".
    CharacterUIComponent* GetCharacterUIComponent(Character::CharacterType type) const;

    void CheckForTutorial();
    void PlayVOForTutorial(const std::string& audioName);
    void StopVOOfTutorial();
    void PlayHandClick(Engine::Vector2 position);
    void SetBlackOverlayAndDisableOnallCharacter();
    void RemoveBlackoverlayAndEnableAllCharacter();
    void PopupState(PopupStatus status);

    const std::vector<CharacterUIComponent*>& CharacterComponents() const { return m_CharacterComponents; }
    Character::CharacterType SelectedCharacterType() const { return m_SelectedCharacterType; }
    Helper::SceneName SelectedScene() const { return m_SelectedScene; }
    bool IsHandShown() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Init();
    Engine::Routine RepeatPrompt(std::string audioName);
    // Switches the panel off once its closing animation has ended.
    Engine::Routine DeactivateAfterHiding();
    void ShowHand(bool show);

    References m_References;
    std::vector<CharacterUIComponent*> m_CharacterComponents;
    Character::CharacterType m_SelectedCharacterType = Character::CharacterType::None;
    Helper::SceneName m_SelectedScene = Helper::SceneName::None;
    Engine::RoutineHandle m_PromptRepeat;
    Engine::RoutineHandle m_Hiding;
    bool m_Initialised = false;
};

} // namespace Mooncap::Home
