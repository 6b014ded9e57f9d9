#pragma once
#include <string>

namespace Engine {

// Opens an address with the desktop's opener (xdg-open, package xdg-utils), run directly with the address as
// its only argument (no shell). Waits up to WAIT_SECONDS for the opener's answer: false, with why, when it is
// not installed or says it found nothing to open the address with; true when it succeeded or is still busy
// (a browser started in the foreground), which is then reaped in the background.
class DesktopLinkOpener {
public:
    static constexpr double WAIT_SECONDS = 1.5;
    static bool Open(const std::string& url, std::string& why, const char* opener = "xdg-open");
};

} // namespace Engine
