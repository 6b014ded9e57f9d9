#pragma once
#include "engine/core/Component.h"
#include "studio/Notification.h"
#include "studio/URLName.h"

namespace Corvane::AboutUs {

// The about-us page: buttons for the studio's channels and the privacy policy, and a close button. Activating
// its object shows it. A link press raises OnAnyLinkClicked with the link, then opens the link's address (from
// the studio settings) in the system's browser. Closing, by the button or the back key, raises OnAboutUsClosed
// and hides the page.
class AboutUsManager : public Engine::Component {
public:
    static inline Studio::Notification<> OnAboutUsClosed;
    static inline Studio::Notification<URLName> OnAnyLinkClicked;

    void OnLinkButtonClicked(URLName link);
    void OnCloseButtonClicked();
    bool IsShown() const;

protected:
    void Update() override;
};

} // namespace Corvane::AboutUs
