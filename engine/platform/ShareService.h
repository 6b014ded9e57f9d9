#pragma once
#include <string>
#include <vector>

namespace Engine {

// Hands a text to the system for sharing. A phone opens its share sheet; a desktop has none and puts the text on
// the clipboard, so the caller tells the user where it went. The service in use is Current(); until a backend
// installs another one it is a service that keeps the texts and shares nothing.
class ShareService {
public:
    enum class Result { Failed, SheetOpened, CopiedToClipboard };

    ShareService() = default;
    virtual ~ShareService();
    ShareService(const ShareService&) = delete;
    ShareService& operator=(const ShareService&) = delete;

    virtual Result ShareText(const std::string& text) = 0;

    static ShareService& Current();
    // Nullptr goes back to the default. A service that is destroyed while current stops being current.
    static void SetCurrent(ShareService* service);
};

// The desktop: SDL_SetClipboardText (needs SDL's video subsystem, which the window backend starts).
class ClipboardShareService final : public ShareService {
public:
    Result ShareText(const std::string& text) override;
};

// Remembers every text and answers the result set (tests, headless runs).
class RecordingShareService final : public ShareService {
public:
    explicit RecordingShareService(Result result = Result::Failed) : m_Result(result) {}
    Result ShareText(const std::string& text) override {
        m_Texts.push_back(text);
        return m_Result;
    }
    void SetResult(Result result) { m_Result = result; }
    const std::vector<std::string>& Texts() const { return m_Texts; }

private:
    Result m_Result;
    std::vector<std::string> m_Texts;
};

} // namespace Engine
