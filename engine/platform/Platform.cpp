/*
 * Keeps the platform in use and decides which addresses may be opened, with plain defaults for
 * backends that override little. OpenURL passes an address to the virtual OpenCheckedURL only when
 * RefusalOf returns an empty string. SetCurrent stores the pointer that Current reads, and Current
 * answers with a NullPlatform while that pointer is null.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Excerpt.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {
// Not owned: whoever sets a platform keeps it alive until another one, or null, is set.
Platform* g_Current = nullptr;
}

Rect Platform::SafeArea() const {
    const Vector2 size = ScreenSize();
    return {0, 0, size.x, size.y};
}

namespace {
std::string Lower(std::string text) {
    // The inner cast is needed because tolower is undefined for negative values other than EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
} // namespace

std::string Platform::RefusalOf(const std::string& url) {
    if (url.empty()) return "the address is empty";
    if (url.size() > MAX_URL_LENGTH)
        return "the address is longer than " + std::to_string(MAX_URL_LENGTH) + " characters";
    for (const char raw : url) {
        const auto c = static_cast<unsigned char>(raw);
        if (c <= 0x20 || c >= 0x7F) return "the address holds a space, a control or a non-ASCII character";
        if (c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' || c == '`')
            return std::string("the address holds the character ") + raw;
    }
    const size_t colon = url.find(':');
    // Without a colon the scheme stays empty and is refused below; lower case lets "HTTPS:" match.
    const std::string scheme = colon == std::string::npos ? "" : Lower(url.substr(0, colon));
    const std::string rest = colon == std::string::npos ? "" : url.substr(colon + 1);
    if (scheme == "mailto") {
        const size_t at = rest.find('@');
        // "a@" has its @ at 1 and size 2, so the missing domain is caught.
        if (at == std::string::npos || at == 0 || at + 1 >= rest.size())
            return "a mail address needs a name, an @ and a domain";
        return {};
    }
    if (scheme != "http" && scheme != "https" && scheme != "market" && scheme != "itms-apps")
        return "only web and store addresses are opened (http, https, mailto, market, itms-apps)";
    if (rest.rfind("//", 0) != 0) return "a web or store address starts with \"" + scheme + "://\"";
    const std::string afterSlashes = rest.substr(2);
    // "//example.com:8080/a" gives the host "example.com:8080", then the name "example.com" and
    // the digits "8080".
    const std::string host = afterSlashes.substr(0, afterSlashes.find_first_of("/?#"));
    if (host.empty()) return "the address names no host";
    const size_t port = host.find(':');
    const std::string name = host.substr(0, port);
    // The @ is sought in the whole host: in "user:1@site" the first colon leaves only "user" as
    // the name.
    if (name.empty() || host.find('@') != std::string::npos) return "the address's host is not a plain name";
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-')
            return "the address's host is not a plain name";
    if (port != std::string::npos) {
        const std::string digits = host.substr(port + 1);
        if (digits.empty() || digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c));
            }))
            return "the address's port is not a number";
    }
    return {};
}

bool Platform::OpenURL(const std::string& url) {
    const std::string refusal = RefusalOf(url);
    if (!refusal.empty()) {
        Log::Warning("Refused to open '" + Excerpt(url, 200) + "': " + refusal);
        return false;
    }
    return OpenCheckedURL(url);
}

bool Platform::OpenCheckedURL(const std::string& url) {
    Log::Warning("This platform cannot open " + url);
    return false;
}

std::string Platform::AppVersion() const { return BuildVersion(); }

std::string Platform::BuildVersion() { return MOONCAP_APP_VERSION; }

Platform& Platform::Current() {
    // Made on the first call and shared by later callers, so what they change in it persists.
    static NullPlatform fallback;
    return g_Current ? *g_Current : fallback;
}

void Platform::SetCurrent(Platform* platform) {
    g_Current = platform;
    // Screen gets the same pointer, null included, so both switch together.
    Screen::SetSource(platform);
}

} // namespace Engine
