#pragma once
#include <functional>

namespace Mooncap::Paint {

// Leaving the paint screen: with something painted it asks "Love this paint?" in the common message box (Yes
// keeps the face and leaves, No leaves without keeping, Close stays and painting goes on); with nothing to
// keep, or no message box to ask in, it leaves at once. Every way out goes to the home screen.
class KeepPaintQuestion {
public:
    static constexpr const char* SAVE_MESSAGE = "Love this paint?";

    // keep: keeps the face (the Yes answer); showAdvert: the leaving advert, when one is due.
    KeepPaintQuestion(std::function<void()> keep, std::function<void()> showAdvert)
        : m_Keep(std::move(keep)), m_ShowAdvert(std::move(showAdvert)) {}

    void Ask(bool somethingToKeep);
    // The question is on screen, or the home screen is on its way.
    bool IsLeaving() const { return m_Leaving; }

    void OnYes();
    void OnNo();
    void OnClose();

private:
    void LoadMainMenu();

    std::function<void()> m_Keep;
    std::function<void()> m_ShowAdvert;
    bool m_Leaving = false;
};

} // namespace Mooncap::Paint
