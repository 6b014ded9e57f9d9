/*
 * Reports what happens in the other-apps popup to whoever implements it: failures come with a
 * message, a game press with that game's name, the other events bare, and an implementer must
 * define all seven.
 */
#pragma once
#include <string>

namespace Corvane::CrossAdvertisement {

// Listener of the other-apps popup.
class ICrossAdGameEvents {
public:
    virtual ~ICrossAdGameEvents() = default;
    virtual void OnNetworkError(const std::string& message) = 0;
    virtual void OnImageDownloadFailed(const std::string& message) = 0;
    virtual void OnAPIResponseFailed(const std::string& message) = 0;
    virtual void OnGameButtonClicked(const std::string& gameName) = 0;
    virtual void OnResponseReceived() = 0;
    virtual void OnCloseButtonCliked() = 0;
    virtual void OnLearnMoreButtonClicked() = 0;
};

} // namespace Corvane::CrossAdvertisement
