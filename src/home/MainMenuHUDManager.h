#pragma once
#include "core/events/EventListener.h"
#include "core/events/FadeEvents.h"
#include "engine/core/Component.h"

namespace Mooncap::Home {

class CharacterSelectionPopup;
class JukeBox;
class LeaveGameQuestion;

// The home screen's controller. At scene start it counts the visit, applies the sound switches, starts the home
// music (unless back from the parent section) and greets the child on the very first visit. It opens the
// character selection for an activity, loads the chosen scene once the fader has covered the screen, guards the
// parent section with the parental gate, tells the other home-screen objects whether a popup is open, and asks
// whether to stop playing when the back key goes down, whatever is open (a child's stray press ends nothing).
class MainMenuHUDManager : public Engine::Component,
                           public Corvane::EventsManager::EventListener<FadeScreen::FadeInCompleted> {
public:
    static constexpr int GAME_OPEN_COUNT_FOR_PLAY_VO = 1;

    MainMenuHUDManager(JukeBox* jukeBox, CharacterSelectionPopup* popup) : m_JukeBox(jukeBox), m_Popup(popup) {}

    // The parental gate is up (until the end of the frame it answered in), the character selection is open, or
    // the question whether to stop playing is on screen. "Opned" is spelt as the catalogue names it.
    bool IsAnyPopupOpned() const;
    void OpenPaintScene();
    void OpenCostumeScene();
    void OpenParentalScreen();
    void OnExitGame();
    void OnParentalNumberClicked(int number);
    void PlayGameStartVO();
    void OnEvent(FadeScreen::FadeInCompleted record) override;

    bool IsParentalLockOpned() const { return m_IsParentalLockOpned; }
    // The scene builder's wiring (the jukebox and the popup are made after the controller).
    void SetReferences(JukeBox* jukeBox, CharacterSelectionPopup* popup) {
        m_JukeBox = jukeBox;
        m_Popup = popup;
    }
    // Asked by the back key; without one the back key quits at once.
    void SetLeaveQuestion(LeaveGameQuestion* question) { m_LeaveQuestion = question; }

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenActivity(Helper::SceneName scene, bool tutorialCompleted, const char* selectionVoiceOver);
    void OnParentalGateAnswer(bool unlock);
    Engine::Routine SetParentalLockPopupBool();
    bool JukeboxOn() const;

    JukeBox* m_JukeBox;
    CharacterSelectionPopup* m_Popup;
    LeaveGameQuestion* m_LeaveQuestion = nullptr;
    bool m_IsParentalLockOpned = false;
};

} // namespace Mooncap::Home
