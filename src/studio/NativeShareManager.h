#pragma once
#include <string>

namespace Corvane::NativeShare {

// Shares the game: the text is the message, a new line, "Android Link : " and the game's store address, a new
// line, "IOS link : " and its address in the other store (both from the studio settings). It goes to the
// platform's share service; where that puts it on the clipboard (a desktop) a short confirmation shows.
class NativeShareManager {
public:
    NativeShareManager() = delete;

    static constexpr const char* ANDROID_LINK_LABEL = "Android Link : ";
    static constexpr const char* IOS_LINK_LABEL = "IOS link : ";
    static constexpr const char* COPIED_CONFIRMATION = "Copied to the clipboard";

    static std::string BuildShareText(const std::string& message, const std::string& androidLink,
                                      const std::string& iosLink);
    static void ShareAppWithMessage(const std::string& message);
};

} // namespace Corvane::NativeShare
