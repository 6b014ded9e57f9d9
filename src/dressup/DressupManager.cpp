/*
 * Answers four dress-up events, the back path and the closing of an interstitial by switching the
 * items of one shared list. Costume events bring parallel lists of costumes and parts; Matching
 * turns these into items, which are then taken off their hangers or flown back to them. While the
 * tutorial runs, m_HiddenForTutorial remembers the items switched off by Start, and the completion
 * event brings back those not reported worn meanwhile. The visit counter is raised in Start,
 * compared on the way out and set to zero when an interstitial closes.
 */
#include "dressup/DressupManager.h"

#include "core/Constants.h"
#include "core/FadeInFadeOut.h"
#include "core/GameDataContainer.h"
#include "core/SceneLoadManager.h"
#include "core/data/SingleMatch.h"
#include "core/events/EventRegister.h"
#include "core/sound/AudioClipName.h"
#include "core/sound/Sound.h"
#include "dressup/DressupElement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "services/AdvertisementManager.h"
#include "services/AnalyticsHelper.h"
#include "services/AnalyticsManager.h"
#include "studio/Loading.h"

namespace Mooncap::Dressup {

using namespace Corvane::Dressup::Events;
using Character::CostumePartType;
using Character::CostumeType;
using Corvane::EventsManager::EventRegister;
using Utilities::GameDataContainer;

// Each registration here has its counterpart in OnDisable, so a disabled manager gets no events. A
// further event type needs a line in both methods as well as its listener base class.
void DressupManager::OnEnable() {
    EventRegister::EventStartListening<RemoveCostumePartsEvent>(this);
    EventRegister::EventStartListening<EnableCurrentlyWearCostumesEvent>(this);
    EventRegister::EventStartListening<DragableElementsEvent>(this);
    EventRegister::EventStartListening<CompleteDressUpTutorial>(this);
    Services::AdvertisementManager::AddInterstitialCallback(this);
}

void DressupManager::OnDisable() {
    EventRegister::EventStopListening<RemoveCostumePartsEvent>(this);
    EventRegister::EventStopListening<EnableCurrentlyWearCostumesEvent>(this);
    EventRegister::EventStopListening<DragableElementsEvent>(this);
    EventRegister::EventStopListening<CompleteDressUpTutorial>(this);
    Services::AdvertisementManager::RemoveInterstitialCallback(this);
}

void DressupManager::Start() {
    if (auto* fader = FadeScreen::FadeInFadeOut::Instance) fader->FadeOutScreen();
    if (auto* loading = Corvane::LoadingManager::Loading::Instance) loading->Hide();
    // The stored flag is combined with the member, so a completion event that came before Start is
    // not overwritten by an older stored value.
    m_TutorialDone = m_TutorialDone || GameDataContainer::IsDressUpTutorialCompleted();
    if (m_BackButton) m_BackButton->SetActive(m_TutorialDone);
    if (!m_TutorialDone) HideForTutorial();
    // The present visit is counted here, before its own way out compares the counter: starting
    // from 0 with a threshold of 3, the third visit is the first to ask for an interstitial.
    GameDataContainer::DressUpOpenCounter += 1;
}

void DressupManager::HideForTutorial() {
    auto show = [](Engine::GameObject* object, bool active) {
        if (object) object->SetActive(active);
    };
    // Hook and rail go off before the Enabled test, so the hook of an item that is already off its
    // hanger is hidden too. Such an item stays out of m_HiddenForTutorial, otherwise OpenWardrobe
    // would hang up a second copy of something worn.
    for (Elements::DressupElement* item : m_DressupElements) {
        if (item->GetDressupItemData().MainCostumeType == CostumeType::Pumpkin) continue;
        show(item->Hook(), false);
        show(item->Rail(), false);
        if (!item->Enabled()) continue; // worn already, or hidden in the layout
        item->SetActive(false);
        m_HiddenForTutorial.push_back(item);
    }
    // A rail stays where one of the tutorial's items hangs.
    for (Elements::DressupElement* item : m_DressupElements)
        if (item->GetDressupItemData().MainCostumeType == CostumeType::Pumpkin) show(item->Rail(), true);
}

// Hooks and rails come back for the whole list, worn items included, but items come back just from
// m_HiddenForTutorial. Clearing that list means a repeated completion event does not put items
// worn since then back on their hangers.
void DressupManager::OpenWardrobe() {
    for (Elements::DressupElement* item : m_DressupElements) {
        if (item->Hook()) item->Hook()->SetActive(true);
        if (item->Rail()) item->Rail()->SetActive(true);
    }
    for (Elements::DressupElement* item : m_HiddenForTutorial) item->SetActive(true);
    m_HiddenForTutorial.clear();
}

void DressupManager::Update() {
    // The back key obeys the same rule as the on-screen button, which stays hidden until the
    // tutorial is done.
    if (Engine::Input::BackKeyDown() && m_TutorialDone) OnBackButtonClicked();
}

void DressupManager::OnBackButtonClicked() {
    // A second press while the scene is already on its way out would save and load twice.
    if (m_Leaving) return;
    m_Leaving = true;
    Services::AnalyticsManager::TriggerProgressEvent(Services::ProgressionStatus::Complete,
                                                     Services::AnalyticsHelper::DRESSUP_SCENE_EXITED);
    Corvane::Sound::Play(AudioClipNames::AudioClipName::BackButtonSFX);
    // The save handlers run before the scene load is requested, while the rig is still enabled and
    // so still registered here.
    if (!OnBackButtonPressed.Empty()) OnBackButtonPressed.Invoke();
    ShowInterestitialAd();
    if (auto* loader = Managers::SceneLoadManager::Instance) loader->LoadScene(Helper::SceneName::MainMenuScene, true);
}

void DressupManager::ShowInterestitialAd() {
    // Nothing is reset on this path. The counter returns to 0 in OnCloseInterestitialAd, so a
    // request that ends without an interstitial being closed leaves it at or above the threshold,
    // and the next way out asks again.
    if (GameDataContainer::DressUpOpenCounter < Helper::Constants::SCENE_OPEN_COUNT_FOR_INTERSTITIAL) return;
    // Spelt as the catalogue of log lines has it ("interestitialad", "derss"): readers of the log match it.
    Engine::Log::Info("Show interestitialad from derss up");
    Services::AdvertisementManager::ShowInterstitial();
}

void DressupManager::OnCloseInterestitialAd() { GameDataContainer::DressUpOpenCounter = 0; }

std::vector<std::pair<Elements::DressupElement*, size_t>>
DressupManager::Matching(const std::vector<CostumeType>* costumes, const std::vector<CostumePartType>* parts) const {
    std::vector<std::pair<Elements::DressupElement*, size_t>> found;
    if (!costumes || !parts) return found;
    // Pairs are read up to the shorter list: three costumes with two parts give two pairs, and the
    // third costume is ignored. A missing list gives no matches at all.
    const size_t count = std::min(costumes->size(), parts->size());
    for (Elements::DressupElement* item : m_DressupElements) {
        const Elements::DressupItemData data = item->GetDressupItemData();
        for (size_t j = 0; j < count; ++j) {
            if (data.MainCostumeType == (*costumes)[j] && data.SubCostumePartType == (*parts)[j]) {
                found.emplace_back(item, j);
                break;
            }
        }
    }
    return found;
}

void DressupManager::OnEvent(EnableCurrentlyWearCostumesEvent record) {
    for (auto [item, index] : Matching(record.CostumeTypes, record.CostumePartTypes)) {
        // The item leaves the hidden list whether or not it is enabled at the moment. An item the
        // tutorial has switched off may be reported worn, and it must not reappear when the
        // wardrobe opens.
        std::erase(m_HiddenForTutorial, item);
        if (item->Enabled()) item->WearByCharacter();
    }
}

void DressupManager::OnEvent(RemoveCostumePartsEvent record) {
    for (auto [item, index] : Matching(record.CostumeTypes, record.CostumePartTypes)) {
        // The index belongs to the record's pair, not to the item list, so the positions must be
        // in the same order as the costumes. With two positions, index 1 reads the second one,
        // while index 2 falls back to the origin.
        const Engine::Vector3 from = record.CharcaterPositions && index < record.CharcaterPositions->size()
                                         ? (*record.CharcaterPositions)[index]
                                         : Engine::Vector3{0, 0, 0};
        // The item is placed at the character first, because the flight back to the hanger starts
        // from there.
        item->GoToCharacterPlace(from);
        item->ResetAtInitialPlace();
    }
}

void DressupManager::OnEvent(DragableElementsEvent record) {
    SetDraggable(record.CostumeType, record.CostumePartType, record.IsDragable);
}

void DressupManager::SetDraggable(CostumeType costumeType, CostumePartType costumePartType, bool isDraggable) {
    const auto found = Data::FindSingle(
        &m_DressupElements,
        [&](const Elements::DressupElement* item) {
            const Elements::DressupItemData data = item->GetDressupItemData();
            return data.MainCostumeType == costumeType && data.SubCostumePartType == costumePartType;
        },
        "costume item " + std::string(ToString(costumeType)) + " " + std::string(ToString(costumePartType)));
    if (!found) {
        // A failed lookup changes no item; the warning carries the reason reported by the search.
        Engine::Log::Warning("SetDraggable " + found.failure.message);
        return;
    }
    (*found.record)->SetIsDraggable(isDraggable);
}

void DressupManager::OnEvent(CompleteDressUpTutorial) {
    // The flag opens the back key and the next line shows the button, so both ways out become
    // available together.
    m_TutorialDone = true;
    if (m_BackButton) m_BackButton->SetActive(true);
    OpenWardrobe();
}

} // namespace Mooncap::Dressup
