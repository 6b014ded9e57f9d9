/*
 * Runs the popup that lists other apps. Show opens it and starts a network check, whose answer
 * comes to OnReachabilityAnswer; that either shows an error or loads the list and hands it to the
 * view. The button handlers report to the listeners before they act, and games are looked up in
 * the list last loaded. Each check carries the number of the opening that started it, so an older
 * check cannot fill the list of a later opening.
 */
#include "studio/CrossAdvertiseManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WhileAlive.h"
#include "engine/io/AssetFolder.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Reachability.h"
#include "studio/LinkOpener.h"
#include "studio/StudioSettings.h"

namespace Corvane::CrossAdvertisement {

void CrossAdvertiseManager::Awake() {
    if (Instance && Instance != this) {
        Engine::Object::DestroyImmediate(&gameObject());
        return;
    }
    Instance = this;
    Engine::Object::DontDestroyOnLoad(&gameObject());
    // IsPopupOpned reads the popup's own active flag, so a popup left on here would make the first
    // Show return without starting a check.
    if (m_Popup) m_Popup->SetActive(false);
}

void CrossAdvertiseManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CrossAdvertiseManager::Show() {
    if (IsPopupOpned()) return;
    if (m_Popup) m_Popup->SetActive(true);
    // Set before the check starts, so that it cannot overwrite the status shown by an answer.
    ShowStatus(CHECKING_MESSAGE);
    // If opening 1 is closed and the popup opened again as 2, a reachable answer to check 1 finds
    // 1 != 2 and is dropped.
    const unsigned opening = ++m_Opening;
    // No answer reaches a manager that has gone meanwhile.
    Engine::Reachability::Current().Check(
        Engine::WhileAlive(this, [this, opening](bool reachable) { OnReachabilityAnswer(reachable, opening); }));
}

void CrossAdvertiseManager::Hide() {
    if (m_Popup) m_Popup->SetActive(false);
}

bool CrossAdvertiseManager::IsPopupOpned() const { return m_Popup && m_Popup->ActiveSelf(); }

void CrossAdvertiseManager::OnReachabilityAnswer(bool reachable, unsigned opening) {
    if (!reachable) {
        ShowStatus(NETWORK_ERROR_MESSAGE);
        Report(&ICrossAdGameEvents::OnNetworkError, std::string(NETWORK_ERROR_MESSAGE));
        return;
    }
    // Closed, or opened again, since this check began: the newer opening brings its own answer.
    if (opening != m_Opening || !IsPopupOpned()) return;
    std::string problem;
    const std::string path = Engine::AssetFolder::Resolve(Studio::StudioSettings::Current().otherAppsFile);
    auto apps = LoadOtherApps(path, &problem);
    // The detailed problem goes to the log and the listeners, while the popup shows a general
    // message. m_Apps keeps the list of an earlier load.
    if (!apps) {
        Engine::Log::Warning(problem);
        ShowStatus(LIST_FAILED_MESSAGE);
        Report(&ICrossAdGameEvents::OnAPIResponseFailed, problem);
        return;
    }
    // Stored before the view gets it, because OnGameButtonClicked finds the pressed game in
    // m_Apps.
    m_Apps = std::move(*apps);
    ShowStatus("");
    if (m_ListView) m_ListView(m_Apps);
    Report(&ICrossAdGameEvents::OnResponseReceived);
}

void CrossAdvertiseManager::ShowStatus(const std::string& status) const {
    if (m_StatusView) m_StatusView(status);
}

void CrossAdvertiseManager::OnGameButtonClicked(const std::string& gameName) {
    Report(&ICrossAdGameEvents::OnGameButtonClicked, gameName);
    // Only the name identifies a game, so of two entries with the same name the first one's link
    // opens.
    const auto app = std::find_if(m_Apps.begin(), m_Apps.end(), [&](const OtherApp& a) { return a.name == gameName; });
    if (app == m_Apps.end()) {
        Engine::Log::Warning("CrossAdvertiseManager: no game named " + gameName + " in the list");
        return;
    }
    Studio::OpenLinkForParent(app->storeLink);
}

void CrossAdvertiseManager::OnLearnMoreButtonClicked() {
    Report(&ICrossAdGameEvents::OnLearnMoreButtonClicked);
    const std::string& link = Studio::StudioSettings::Current().learnMoreLink;
    if (link.empty()) Engine::Log::Warning("CrossAdvertiseManager: no learn-more address is set");
    Studio::OpenLinkForParent(link);
}

void CrossAdvertiseManager::OnCloseButtonClicked() {
    // Listeners hear of the press while the popup is still open.
    Report(&ICrossAdGameEvents::OnCloseButtonCliked);
    Hide();
}

void CrossAdvertiseManager::AddCrossAdGameEvent(ICrossAdGameEvents* listener) {
    if (!listener) return;
    if (std::find(m_Listeners.begin(), m_Listeners.end(), listener) != m_Listeners.end()) {
        Engine::Log::Info("The ICrossAdGameEvents you want to add, it's already added.");
        return;
    }
    m_Listeners.push_back(listener);
}

void CrossAdvertiseManager::RemoveCrossAdGameEvent(ICrossAdGameEvents* listener) {
    auto found = std::find(m_Listeners.begin(), m_Listeners.end(), listener);
    if (found == m_Listeners.end()) {
        Engine::Log::Info("The ICrossAdGameEvents you want to remove, it's already removed.");
        return;
    }
    m_Listeners.erase(found);
}

// Two packs, because the method's parameter types and the given values' types may differ, such as
// const std::string& and std::string; a single pack would have to deduce both alike.
template <typename... Args, typename... Given>
void CrossAdvertiseManager::Report(void (ICrossAdGameEvents::*report)(Args...), const Given&... args) {
    // A copy, and each listener asked again: one may leave (or hide the popup) while it hears the report.
    const std::vector<ICrossAdGameEvents*> listeners = m_Listeners;
    for (ICrossAdGameEvents* listener : listeners)
        if (std::find(m_Listeners.begin(), m_Listeners.end(), listener) != m_Listeners.end())
            (listener->*report)(args...);
}

} // namespace Corvane::CrossAdvertisement
