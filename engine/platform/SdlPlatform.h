#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class SdlRenderer;

struct SdlWindowSettings {
    std::string title = "Mooncap";
    int width = 1280;
    int height = 720;
};

// A real, resizable, high-DPI aware window with an accelerated renderer (software when that fails). Screen
// positions are drawable pixels with the origin at the bottom left. The left mouse button is finger 0; touch
// fingers get the smallest free numbers from 0 in the order they go down.
class SdlPlatform final : public Platform {
public:
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool IsHeadless() const override { return false; }
    bool PollEvents() override;
    double RealTimeSeconds() const override;
    Vector2 ScreenSize() const override { return m_DrawableSize; }
    std::vector<DisplayMode> SupportedResolutions() const override;
    void SetKeepDisplayAwake(bool awake) override;
    bool IsKeepingDisplayAwake() const override;
    Renderer* GetRenderer() override;

    SDL_Window* Window() const { return m_Window; }

    // Handles one SDL event (PollEvents feeds them all here); false when it asks to close.
    bool HandleEvent(const SDL_Event& event);

private:
    bool OpenCheckedURL(const std::string& url) override;
    friend std::unique_ptr<Platform> CreateSdlPlatform(const SdlWindowSettings& settings);
    SdlPlatform() = default;
    bool Open(const SdlWindowSettings& settings);
    void RefreshDrawableSize();
    Vector2 FromWindowPoint(int x, int y) const;
    Vector2 FromTouchPoint(float x, float y) const;
    int FingerNumber(int64_t touchId, int64_t fingerId, bool allocate);
    void CancelAllPointers();

    SDL_Window* m_Window = nullptr;
    std::unique_ptr<SdlRenderer> m_Renderer;
    bool m_VideoStarted = false;
    bool m_FontsAcquired = false;
    bool m_MouseDown = false;
    Vector2 m_DrawableSize;
    Vector2 m_WindowSize;
    uint64_t m_CounterStart = 0;
    double m_CounterFrequency = 1;
    std::map<std::pair<int64_t, int64_t>, int> m_Fingers;
};

// Opens the window; nullptr (and one log line) when it cannot.
std::unique_ptr<Platform> CreateSdlPlatform(const SdlWindowSettings& settings = {});

} // namespace Engine
