#pragma once
#include "engine/core/Math.h"

namespace Engine {
class Transform;
}

namespace Mooncap::Helper {

class Extension {
public:
    Extension() = delete;
    // The world direction `vector` in the local frame of `transform`, as if its own local scale were 1
    // (its rotation and its parents' scale still apply; no translation).
    static Engine::Vector3 InverseTransformVectorUnscaled(Engine::Transform& transform, Engine::Vector3 vector);
};

} // namespace Mooncap::Helper
