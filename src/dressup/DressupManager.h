#pragma once
#include <vector>

#include "character/CostumePartType.h"
#include "character/CostumeType.h"
#include "core/StaticAction.h"
#include "core/events/DressupBackPath.h"
#include "core/events/DressupEvents.h"
#include "core/events/EventListener.h"
#include "engine/core/Component.h"
#include "services/IInterstitialAd.h"

namespace Engine {
class GameObject;
}

namespace Mooncap::Elements {
class DressupElement;
}

namespace Mooncap::Dressup {

// The dress-up scene's controller: which costume items are on their hangers when the scene opens (only the
// pumpkin ones, on hooks of their own, during the tutorial), keeping the hangers in step with what the character wears, single items
// switched on by the tutorial, and the way out (save through OnBackButtonPressed, an interstitial request
// that the switched-off advertising answers with nothing, main menu).
class DressupManager
    : public Engine::Component,
      public Services::IInterstitialAd,
      public Corvane::EventsManager::EventListener<Corvane::Dressup::Events::RemoveCostumePartsEvent>,
      public Corvane::EventsManager::EventListener<Corvane::Dressup::Events::EnableCurrentlyWearCostumesEvent>,
      public Corvane::EventsManager::EventListener<Corvane::Dressup::Events::DragableElementsEvent>,
      public Corvane::EventsManager::EventListener<Corvane::Dressup::Events::CompleteDressUpTutorial> {
public:
    // The rig adds its save here while it is enabled; invoked on the back path.
    static inline Helper::StaticAction& OnBackButtonPressed = DressupBackPath::OnBackButtonPressed;

    DressupManager(std::vector<Elements::DressupElement*> elements, Engine::GameObject* backButton)
        : m_DressupElements(std::move(elements)), m_BackButton(backButton) {}

    void OnBackButtonClicked();
    void ShowInterestitialAd();

    void OnEvent(Corvane::Dressup::Events::RemoveCostumePartsEvent record) override;
    void OnEvent(Corvane::Dressup::Events::EnableCurrentlyWearCostumesEvent record) override;
    void OnEvent(Corvane::Dressup::Events::DragableElementsEvent record) override;
    void OnEvent(Corvane::Dressup::Events::CompleteDressUpTutorial record) override;

    void OnInterestitialAdLoaded() override {}
    void OnInterestitialAdShown() override {}
    void OnInterestitialAdLoadFailed() override {}
    void OnInterestitialAdNotAvailable() override {}
    void OnCloseInterestitialAd() override;

    const std::vector<Elements::DressupElement*>& Elements() const { return m_DressupElements; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void SetDraggable(Character::CostumeType costumeType, Character::CostumePartType costumePartType, bool isDraggable);
    // Items matching any (costume, part) pair of the lists, in the order of m_DressupElements, each once, with
    // the index of the first pair it matched.
    std::vector<std::pair<Elements::DressupElement*, size_t>>
    Matching(const std::vector<Character::CostumeType>* costumes,
             const std::vector<Character::CostumePartType>* parts) const;

    // Hides the items and hooks of other costumes for the first visit's tutorial; the wardrobe opens again
    // when it completes, without what the character wears.
    void HideForTutorial();
    void OpenWardrobe();

    std::vector<Elements::DressupElement*> m_DressupElements;
    Engine::GameObject* m_BackButton = nullptr;
    // Completed before (stored) or in this visit.
    bool m_TutorialDone = false;
    // Items on their hangers that the tutorial hid; an item reported worn leaves this list.
    std::vector<Elements::DressupElement*> m_HiddenForTutorial;
    bool m_Leaving = false;
};

} // namespace Mooncap::Dressup
