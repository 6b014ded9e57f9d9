/*
 * Records the column's middle and spacing once, then places the shown buttons anew whenever the
 * set of active ones changes. Only heights are changed; each button keeps its own x.
 */
#include "uikit/ButtonColumn.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Mooncap::Scenes {

ButtonColumn::ButtonColumn(std::vector<Engine::UI::RectTransform*> buttons) : m_Buttons(std::move(buttons)) {
    std::erase(m_Buttons, nullptr);
    if (m_Buttons.empty()) return;
    const float top = m_Buttons.front()->AnchoredPosition().y;
    const float bottom = m_Buttons.back()->AnchoredPosition().y;
    m_Middle = (top + bottom) / 2;
    if (m_Buttons.size() > 1) m_Step = (top - bottom) / static_cast<float>(m_Buttons.size() - 1);
}

// Checked every frame (a few flags): a button may be hidden by whoever owns it, at any time.
void ButtonColumn::LateUpdate() {
    std::vector<bool> shown;
    shown.reserve(m_Buttons.size());
    for (Engine::UI::RectTransform* button : m_Buttons) shown.push_back(button->gameObject().ActiveSelf());
    // m_Shown starts empty, so the first pass with any buttons differs and arranges them.
    if (shown == m_Shown) return;
    m_Shown = std::move(shown);
    Arrange();
}

void ButtonColumn::Arrange() {
    const auto count = static_cast<float>(std::count(m_Shown.begin(), m_Shown.end(), true));
    // Half the shown span above the middle: with places 200, 0 and -200 the step is 200, and two
    // shown buttons go to 100 and -100.
    float y = m_Middle + m_Step * (count - 1) / 2;
    for (size_t i = 0; i < m_Buttons.size(); ++i) {
        if (!m_Shown[i]) continue;
        m_Buttons[i]->SetAnchoredPosition({m_Buttons[i]->AnchoredPosition().x, y});
        y -= m_Step;
    }
}

} // namespace Mooncap::Scenes
