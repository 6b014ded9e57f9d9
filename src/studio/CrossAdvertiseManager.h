#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "studio/ICrossAdGameEvents.h"
#include "studio/OtherApp.h"

namespace Corvane::CrossAdvertisement {

// The popup of the studio's other games. Opening it first asks the internet reachability service; when the
// internet cannot be reached the listeners hear OnNetworkError("Internet is not reachable") (they decide
// whether to close the popup). Otherwise the list is read from the other-apps data file and shown, and the
// listeners hear OnResponseReceived, or OnAPIResponseFailed when the file is wrong. The first manager made
// becomes Instance and survives every scene change; a later one is destroyed.
class CrossAdvertiseManager : public Engine::Component {
public:
    static constexpr const char* NETWORK_ERROR_MESSAGE = "Internet is not reachable";

    // None while a scene runs without the persistent objects (tests, the sandboxes): callers skip an absent one.
    static inline CrossAdvertiseManager* Instance = nullptr;

    static constexpr const char* CHECKING_MESSAGE = "Looking for our other games...";
    static constexpr const char* LIST_FAILED_MESSAGE = "Our other games cannot be listed right now.";

    // The popup's views (the panel builder provides them): the list, filled when the apps arrive, and a status
    // line (empty once the list shows).
    using ListView = std::function<void(const std::vector<OtherApp>&)>;
    using StatusView = std::function<void(const std::string&)>;
    CrossAdvertiseManager(Engine::GameObject* popup, ListView listView, StatusView statusView = {})
        : m_Popup(popup), m_ListView(std::move(listView)), m_StatusView(std::move(statusView)) {}

    void Show();
    void Hide();
    bool IsPopupOpned() const;

    void AddCrossAdGameEvent(ICrossAdGameEvents* listener);
    void RemoveCrossAdGameEvent(ICrossAdGameEvents* listener);

    // The popup's buttons: a game of the list (reported, then its store page opens), learn more (reported,
    // then the studio's games page opens) and close (reported, then the popup hides).
    void OnGameButtonClicked(const std::string& gameName);
    void OnLearnMoreButtonClicked();
    void OnCloseButtonClicked();

    // The games shown since the last successful answer.
    const std::vector<OtherApp>& Apps() const { return m_Apps; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnReachabilityAnswer(bool reachable, unsigned opening);
    void ShowStatus(const std::string& status) const;
    template <typename... Args, typename... Given>
    void Report(void (ICrossAdGameEvents::*report)(Args...), const Given&... args);

    Engine::GameObject* m_Popup;
    ListView m_ListView;
    StatusView m_StatusView;
    std::vector<ICrossAdGameEvents*> m_Listeners;
    std::vector<OtherApp> m_Apps;
    unsigned m_Opening = 0;
};

} // namespace Corvane::CrossAdvertisement
