/*
 * Lets code trigger a click, which a disabled or non-interactable button ignores.
 */
#include "engine/ui/Button.h"

namespace Engine::UI {

void Button::Click() {
    if (Interactable() && IsActiveAndEnabled()) OnClicked();
}

} // namespace Engine::UI
