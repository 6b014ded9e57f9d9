#pragma once
#include <string>

namespace Corvane::Studio {

// Opens a web or store address for the parent (the parent section's buttons). When it cannot be opened (no
// address set, refused, no browser) the parent reads LINK_FAILED_NOTE briefly at the bottom of the screen.
bool OpenLinkForParent(const std::string& url);

inline constexpr const char* LINK_FAILED_NOTE = "This link could not be opened on this device";

} // namespace Corvane::Studio
