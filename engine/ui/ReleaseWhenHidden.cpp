/*
 * Turns a component's disable callback into one pass over the Graphic components under its object,
 * each doing its own freeing.
 */
#include "engine/ui/ReleaseWhenHidden.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

void ReleaseRendererCopies(GameObject& root) {
    for (Graphic* graphic : root.GetComponentsInChildren<Graphic>(true)) graphic->ReleaseRendererCopies();
}

void ReleaseWhenHidden::OnDisable() { ReleaseRendererCopies(gameObject()); }

} // namespace Engine::UI
