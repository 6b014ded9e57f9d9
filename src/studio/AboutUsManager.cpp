/*
 * Turns presses on the about-us page into notifications, then opens the chosen link or hides the
 * page. The active state of the page's object is the only record of it being shown, and the back
 * key closes it the same way as the button.
 */
#include "studio/AboutUsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "studio/LinkOpener.h"
#include "studio/StudioSettings.h"

namespace Corvane::AboutUs {

void AboutUsManager::OnLinkButtonClicked(URLName link) {
    OnAnyLinkClicked.Raise(link);
    const auto& links = Studio::StudioSettings::Current().aboutUsLinks;
    const auto found = links.find(link);
    if (found == links.end())
        Engine::Log::Warning("AboutUsManager: no address is set for " + std::string(ToString(link)));
    Studio::OpenLinkForParent(found == links.end() ? std::string() : found->second);
}

void AboutUsManager::OnCloseButtonClicked() {
    // A page that is already hidden raises no second closing notification.
    if (!IsShown()) return;
    OnAboutUsClosed.Raise();
    gameObject().SetActive(false);
}

bool AboutUsManager::IsShown() const { return gameObject().ActiveInHierarchy(); }

void AboutUsManager::Update() {
    if (Engine::Input::BackKeyDown()) OnCloseButtonClicked();
}

} // namespace Corvane::AboutUs
