/*
 * Hands an address to the platform and, when it is empty or refused, shows the parent a note.
 */
#include "studio/LinkOpener.h"

#include "engine/platform/Platform.h"
#include "studio/ShareConfirmation.h"

namespace Corvane::Studio {

bool OpenLinkForParent(const std::string& url) {
    if (!url.empty() && Engine::Platform::Current().OpenURL(url)) return true;
    NativeShare::ShareConfirmation::Get().Show(LINK_FAILED_NOTE);
    return false;
}

} // namespace Corvane::Studio
