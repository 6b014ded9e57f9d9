#pragma once
#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// Every graphic under root, hidden ones included, frees what it made for drawing (GPU copies, text pictures).
void ReleaseRendererCopies(GameObject& root);

// On a panel that is hidden most of the time (a parental gate, a message box): whenever the object is
// deactivated, the graphics under it free their GPU copies and text pictures, and make them again at their
// next draw, so the first frame shown again is whole. What the panel holds while hidden is its pictures' CPU
// copies only (for the studio's panels those stay in the texture cache anyway).
class ReleaseWhenHidden : public Component {
protected:
    void OnDisable() override;
};

} // namespace Engine::UI
