/*
 * Shares the game as plain text. ShareAppWithMessage takes both store links from the current
 * settings, has BuildShareText join them to the message, and hands the result to the platform's
 * share service; the service's answer decides between an on-screen confirmation and a log line.
 */
#include "studio/NativeShareManager.h"

#include "engine/core/Log.h"
#include "engine/platform/ShareService.h"
#include "studio/ShareConfirmation.h"
#include "studio/StudioSettings.h"

namespace Corvane::NativeShare {

std::string NativeShareManager::BuildShareText(const std::string& message, const std::string& androidLink,
                                               const std::string& iosLink) {
    std::string text = message;
    // An empty link drops its whole line, label included, so with both links empty the message
    // goes out unchanged.
    if (!androidLink.empty()) text += std::string("\n") + ANDROID_LINK_LABEL + androidLink;
    if (!iosLink.empty()) text += std::string("\n") + IOS_LINK_LABEL + iosLink;
    return text;
}

void NativeShareManager::ShareAppWithMessage(const std::string& message) {
    const Studio::StudioSettings& settings = Studio::StudioSettings::Current();
    const std::string text = BuildShareText(message, settings.androidStoreLink, settings.iosStoreLink);
    switch (Engine::ShareService::Current().ShareText(text)) {
    case Engine::ShareService::Result::CopiedToClipboard:
        Engine::Log::Info("Share: the text is on the clipboard");
        ShareConfirmation::Get().Show(COPIED_CONFIRMATION);
        break;
    case Engine::ShareService::Result::SheetOpened: Engine::Log::Info("Share: the share sheet is open"); break;
    case Engine::ShareService::Result::Failed: Engine::Log::Warning("Share: the text could not be shared"); break;
    }
}

} // namespace Corvane::NativeShare
