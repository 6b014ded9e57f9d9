#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

// 2D affine frame with a separate z: x and y rotate and scale, z only offsets and scales.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0; // x' = a x + c y + tx, y' = b x + d y + ty
    float sz = 1, tz = 0;                             // z' = sz z + tz
    Vector3 Point(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
    Vector3 Vector(Vector3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, sz * v.z}; }
    Affine operator*(const Affine& o) const;
    Affine Inverse() const; // a singular frame (scale 0) inverts to the identity
    static Affine FromTRS(Vector3 position, float rotationDegrees, Vector3 scale);
};

// Every GameObject has exactly one, added first. Rotation is about z only, in degrees, counter-clockwise.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 p) { m_LocalPosition = p; }
    float LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(float degrees) { m_LocalRotation = degrees; }
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 s) { m_LocalScale = s; }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const; // sum of the rotations up the chain
    void SetRotation(float worldDegrees);
    Vector3 LossyScale() const;

    Transform* Parent() const { return m_Parent; }
    // worldPositionStays keeps the world position (not rotation or scale) when re-parenting.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return m_Children; }
    size_t ChildCount() const { return m_Children.size(); }
    Transform* GetChild(size_t index) const { return index < m_Children.size() ? m_Children[index] : nullptr; }
    // Direct child by name, or a path of names separated by '/'.
    Transform* Find(const std::string& path) const;
    Transform* Root();

    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().Point(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().Point(world); }
    // Directions with rotation and scale, no translation.
    Vector3 TransformVector(Vector3 local) const { return LocalToWorld().Vector(local); }
    Vector3 InverseTransformVector(Vector3 world) const { return WorldToLocal().Vector(world); }

    ~Transform() override;

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();

    Vector3 m_LocalPosition;
    float m_LocalRotation = 0;
    Vector3 m_LocalScale = Vector3::One();
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
};

} // namespace Engine
