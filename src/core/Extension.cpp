/*
 * Converts a world vector to local space by setting the transform's own scale to one for the call,
 * then restoring the saved scale.
 */
#include "core/Extension.h"

#include "engine/core/Transform.h"

namespace Mooncap::Helper {

Engine::Vector3 Extension::InverseTransformVectorUnscaled(Engine::Transform& transform, Engine::Vector3 vector) {
    const Engine::Vector3 saved = transform.LocalScale();
    transform.SetLocalScale(Engine::Vector3::One());
    const Engine::Vector3 local = transform.InverseTransformVector(vector);
    transform.SetLocalScale(saved);
    return local;
}

} // namespace Mooncap::Helper
