/*
 * Builds a button for each character record and turns a press into the loading of the chosen
 * activity. Show stores the scene and opens the panel, after the tutorial check has either freed
 * all buttons or left Pipkin's as the one to press, with a spoken prompt and a pointing hand. A
 * click stores the character and starts the scene change, while Hide closes the panel without one.
 * The prompt loop and the closing wait are routines that outlive the calls starting them, so later
 * calls have to stop them.
 */
#include "home/CharacterSelectionPopup.h"

#include "character/CharacterData.h"
#include "core/FadeInFadeOut.h"
#include "core/GameDataContainer.h"
#include "core/ScenePreloads.h"
#include "core/data/SingleMatch.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "home/CharacterUIComponent.h"
#include "input/InputManager.h"
#include "services/AnalyticsHelper.h"
#include "services/AnalyticsManager.h"
#include "studio/Loading.h"
#include "studio/PanelAnimator.h"

namespace Mooncap::Home {

using Character::CharacterType;
using Helper::SceneName;
using Mooncap::AudioClipNames::AudioClipName;
using Utilities::GameDataContainer;

CharacterSelectionPopup::CharacterSelectionPopup(References references) : m_References(std::move(references)) {}

void CharacterSelectionPopup::Awake() {
    Instance = this;
    Init();
}

void CharacterSelectionPopup::OnDestroy() {
    // The comparison keeps an older popup from clearing the pointer after a newer one has taken it
    // over.
    if (Instance == this) Instance = nullptr;
}

void CharacterSelectionPopup::Init() {
    if (m_Initialised) return;
    // Set before the work starts, so a second call cannot add the buttons twice. It also means
    // that a first call made without data or a parent is not tried again.
    m_Initialised = true;
    const auto* list = m_References.characterData ? m_References.characterData->GetCharacterSelectionDatas() : nullptr;
    if (!list || !m_References.characterUIPrefab || !m_References.parent) return;
    int index = 0;
    for (const Character::CharacterSelectionData& record : *list) {
        // The index goes up even when no button is made, so later buttons keep their place in the
        // list: if the second of three fails, the third is still created with index 2.
        CharacterUIComponent* button = m_References.characterUIPrefab(*m_References.parent, index++);
        if (!button) continue;
        // Copied into a local because the handler outlives the loop's record; it is an int because
        // OnClickCharacter takes one.
        const int type = static_cast<int>(record.CharacterType);
        button->Init(record.CharacterType, record.CharacterImage, record.CharacterName,
                     [this, type] { OnClickCharacter(type); });
        if (Engine::UI::Button* pressable = button->Button())
            pressable->OnLockedPress().AddListener([this, type = record.CharacterType] { OnLockedCharacter(type); });
        m_CharacterComponents.push_back(button);
    }
    if (!m_CharacterComponents.empty()) m_SelectedCharacterType = m_CharacterComponents.front()->GetCharacherType();
}

void CharacterSelectionPopup::Start() {
    ShowHand(false);
    if (m_References.characterUIPanel) m_References.characterUIPanel->SetActive(false);
}

bool CharacterSelectionPopup::IsPopupOpned() const {
    // While the closing animation runs the panel is still active, yet the popup counts as closed,
    // so a press on a locked button gets no answer then.
    return m_References.characterUIPanel && m_References.characterUIPanel->ActiveSelf() && !m_Hiding.IsRunning();
}

bool CharacterSelectionPopup::IsHandShown() const { return m_References.hand && m_References.hand->ActiveSelf(); }

void CharacterSelectionPopup::ShowHand(bool show) {
    if (m_References.hand) m_References.hand->SetActive(show);
}

void CharacterSelectionPopup::Show(SceneName selectedScene) {
    Engine::Log::Info("Character selection opened for " + std::string(ToString(selectedScene)));
    ShowHand(false);
    m_SelectedCharacterType = CharacterType::Pipkin;
    // The scene has to be stored before CheckForTutorial, which picks the prompt by it.
    m_SelectedScene = selectedScene;
    CheckForTutorial();
    if (m_Hiding.IsRunning()) {
        // Opened again while closing: the panel is still on, so it pops in again from where it is.
        StopRoutine(m_Hiding);
        PopupState(PopupStatus::Show);
    }
    if (m_References.characterUIPanel) m_References.characterUIPanel->SetActive(true);
    // The input manager stays off while the selection is open; Hide switches it on again.
    if (m_References.inputManager) m_References.inputManager->Enable(false);
}

void CharacterSelectionPopup::CheckForTutorial() {
    std::string prompt;
    // Each tutorial applies to its own scene alone, so an unfinished painting tutorial does not
    // restrict the choice for dressing up. In the remaining cases all buttons are freed, which
    // also undoes the overlays of an earlier tutorial opening.
    if (!GameDataContainer::IsDressUpTutorialCompleted() && m_SelectedScene == SceneName::DressUpScene) {
        prompt = AudioClipName::LetsDressUpPipkin;
    } else if (!GameDataContainer::IsPaintTutorialCompleted() && m_SelectedScene == SceneName::PaintScene) {
        prompt = AudioClipName::LetsPaintPipkin;
    } else {
        RemoveBlackoverlayAndEnableAllCharacter();
        return;
    }
    CharacterUIComponent* pipkin = GetCharacterUIComponent(CharacterType::Pipkin);
    // Pipkin's button waits for the callback below, while the other buttons are darkened and
    // disabled.
    if (pipkin) pipkin->SetInteractable(false);
    for (CharacterUIComponent* button : m_CharacterComponents)
        if (button->GetCharacherType() != CharacterType::Pipkin) button->SetBlackOverlayAndDisable();
    // The prompt is captured by value because the callback may run after this method has returned.
    // By then the popup may be closed, so the panel is checked again before the repeat loop and
    // the hand start; the button is made interactable either way.
    Corvane::Sound::Say(prompt, this, [this, prompt] {
        if (CharacterUIComponent* button = GetCharacterUIComponent(CharacterType::Pipkin))
            button->SetInteractable(true);
        if (m_References.characterUIPanel && m_References.characterUIPanel->ActiveInHierarchy()) {
            PlayVOForTutorial(prompt);
            PlayHandClick(m_References.characterButtonPosition);
        }
    });
}

void CharacterSelectionPopup::PlayVOForTutorial(const std::string& audioName) {
    // The old loop is stopped first, otherwise two loops would speak over each other.
    StopVOOfTutorial();
    m_PromptRepeat = StartRoutine(RepeatPrompt(audioName));
}

void CharacterSelectionPopup::StopVOOfTutorial() { StopRoutine(m_PromptRepeat); }

// The name is taken by value because the routine lives on after its caller's string may be gone.
Engine::Routine CharacterSelectionPopup::RepeatPrompt(std::string audioName) {
    const float length = audioName == AudioClipName::LetsDressUpPipkin ? DRESS_UP_PROMPT_LENGTH
                         : audioName == AudioClipName::LetsPaintPipkin ? PAINT_PROMPT_LENGTH
                                                                       : 0.0f;
    while (true) {
        if (m_References.characterUIPanel && m_References.characterUIPanel->ActiveInHierarchy()) {
            // The wait covers the sentence itself plus the pause, so the delay is the silence
            // between repeats: a 2 second sentence with a 5 second delay starts every 7 seconds.
            // The first pass waits as well, since the prompt has just been spoken. A clip with no
            // known length counts as 0.
            co_await Engine::WaitForSeconds{length + VO_REPEAT_DELAY};
            Corvane::Sound::Say(audioName);
        } else {
            // A hidden panel still has to give up the frame here, or the loop would spin without
            // end.
            co_await Engine::EndOfFrame{};
        }
    }
}

void CharacterSelectionPopup::PlayHandClick(Engine::Vector2 position) {
    MOONCAP_ASSERT(m_References.hand && "the home scene gives the selection its pointing hand");
    // The hand is moved before it is switched on, so it does not appear at its previous place.
    if (auto* rect = m_References.hand->GetComponent<Engine::UI::RectTransform>()) rect->SetAnchoredPosition(position);
    ShowHand(true);
}

void CharacterSelectionPopup::SetBlackOverlayAndDisableOnallCharacter() {
    for (CharacterUIComponent* button : m_CharacterComponents) button->SetBlackOverlayAndDisable();
}

void CharacterSelectionPopup::RemoveBlackoverlayAndEnableAllCharacter() {
    for (CharacterUIComponent* button : m_CharacterComponents) button->RemoveBlackOverlayAndEnable();
}

// Gives null when the search fails, so callers must test the result.
CharacterUIComponent* CharacterSelectionPopup::GetCharacterUIComponent(CharacterType type) const {
    auto found = Data::FindSingle(
        &m_CharacterComponents, [type](CharacterUIComponent* button) { return button->GetCharacherType() == type; },
        std::string(ToString(type)));
    if (!found) {
        Engine::Log::Info("CharacterUIComponent " + found.failure.Description());
        return nullptr;
    }
    return *found.record;
}

void CharacterSelectionPopup::OnClickCharacter(int character) {
    // The prompt loop stops even for None, which then returns without storing a character or
    // loading a scene.
    StopVOOfTutorial();
    m_SelectedCharacterType = static_cast<CharacterType>(character);
    if (m_SelectedCharacterType == CharacterType::None) return;
    Services::AnalyticsManager::TriggerProgressEvent(Services::ProgressionStatus::Complete,
                                                     std::string(ToString(m_SelectedCharacterType)) +
                                                         Services::AnalyticsHelper::CHARACTER_SELECTED);
    // Stored before the scene change is requested, so the choice is in place when the next scene
    // starts.
    GameDataContainer::CharacterType = m_SelectedCharacterType;
    Engine::Log::Info("Character selected: " + std::string(ToString(m_SelectedCharacterType)) + " for " +
                      std::string(ToString(m_SelectedScene)));
    Corvane::Sound::Play(AudioClipName::CharcterSelectedSFX);
    // The activity's pictures decode on the loader thread during the fade and the loading overlay.
    Managers::PreloadScene(m_SelectedScene);
    if (auto* fader = FadeScreen::FadeInFadeOut::Instance) fader->FadeInScreen(m_SelectedScene);
    if (auto* loading = Corvane::LoadingManager::Loading::Instance) loading->Show();
}

void CharacterSelectionPopup::OnLockedCharacter(CharacterType character) {
    CharacterUIComponent* button = GetCharacterUIComponent(character);
    if (!button || !IsPopupOpned()) return;
    Scenes::Wiggle::AnswerNotYet(button->gameObject(), m_References.notYet,
                                 std::string(ToString(character)) + "'s button");
    // Shown again, the hand starts its pointing animation afresh at Pipkin's button.
    if (IsHandShown()) {
        ShowHand(false);
        PlayHandClick(m_References.characterButtonPosition);
    }
}

void CharacterSelectionPopup::Hide() {
    // The loop and the sentence being spoken are stopped separately: ending just the loop would
    // let the current sentence finish, and ending just the sentence would let the loop speak
    // again.
    StopVOOfTutorial();
    ShowHand(false);
    Corvane::Sound::StopSaying();
    Corvane::Sound::Play(AudioClipName::ClosePopupSFX);
    PopupState(PopupStatus::Hide);
    if (m_References.inputManager) m_References.inputManager->Enable(true);
}

void CharacterSelectionPopup::PopupState(PopupStatus status) {
    if (status == PopupStatus::Show) {
        if (m_References.popupAnimator) m_References.popupAnimator->SetTrigger(SHOW_POPUP);
        return;
    }
    ShowHand(false);
    // A panel that is already off needs no trigger and no waiting routine.
    if (!m_References.characterUIPanel || !m_References.characterUIPanel->ActiveSelf()) return;
    // Without an animator the panel goes off at once. This also protects DeactivateAfterHiding,
    // which uses the animator without testing it.
    if (!m_References.popupAnimator) {
        m_References.characterUIPanel->SetActive(false);
        return;
    }
    m_References.popupAnimator->SetTrigger(HIDE_POPUP);
    // A repeated Hide restarts the wait, so a single routine is left to switch the panel off.
    StopRoutine(m_Hiding);
    m_Hiding = StartRoutine(DeactivateAfterHiding());
}

Engine::Routine CharacterSelectionPopup::DeactivateAfterHiding() {
    float waited = 0;
    // Waits frame by frame for the hidden state. The time limit ends the wait if the animator does
    // not get there, so the panel still goes off: at 60 frames a second each pass adds about 0.017
    // seconds, and a limit of 1 second would allow about 60 passes.
    while (!m_References.popupAnimator->IsInState(HIDDEN_STATE) && waited < HIDE_ANIMATION_LIMIT) {
        co_await Engine::NextFrame{};
        waited += Engine::Time::DeltaTime();
    }
    if (m_References.characterUIPanel) m_References.characterUIPanel->SetActive(false);
}

} // namespace Mooncap::Home
