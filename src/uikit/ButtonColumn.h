#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Engine::UI {
class RectTransform;
}

namespace Mooncap::Scenes {

// A column of evenly spaced buttons that closes up when some are hidden: the shown ones keep their order and
// spacing and stay centred on the column's middle, so a hidden button leaves no gap. The spacing and middle
// come from the buttons' places when the column is made (top first; at least two for a spacing).
class ButtonColumn : public Engine::Component {
public:
    explicit ButtonColumn(std::vector<Engine::UI::RectTransform*> buttons);

protected:
    void LateUpdate() override;

private:
    void Arrange();

    std::vector<Engine::UI::RectTransform*> m_Buttons;
    float m_Middle = 0;
    float m_Step = 0; // canvas units from one button's centre down to the next
    std::vector<bool> m_Shown;
};

} // namespace Mooncap::Scenes
