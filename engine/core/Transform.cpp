/*
 * Computes positions, rotations and scales through a chain of parent links. Only local values are
 * stored; world values are worked out on each call by walking up to the root, so nothing needs
 * updating when a parent moves. Parent and child links are plain pointers kept in step by
 * SetParent, DetachFromParent and the destructor.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace Engine {

// The result applies o first and then this frame. With scale 2 and tx 10 here, and tx 3 in o, the
// new tx is 2 * 3 + 10 = 16.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.sz = sz * o.sz;
    r.tz = sz * o.tz + tz;
    return r;
}

Affine Affine::Inverse() const {
    const float det = a * d - b * c;
    if (det == 0 || sz == 0) return {};
    Affine r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // The offset is carried through the inverted matrix: scale 2 with tx 10 gives a = 0.5 and tx =
    // -5, which takes 16 back to 3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.sz = 1 / sz;
    r.tz = -tz / sz;
    return r;
}

Affine Affine::FromTRS(Vector3 p, float degrees, Vector3 s) {
    const float rad = degrees * DEG_TO_RAD;
    const float cs = std::cos(rad), sn = std::sin(rad);
    Affine m;
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
    m.tx = p.x;
    m.ty = p.y;
    m.sz = s.z;
    m.tz = p.z;
    return m;
}

Affine Transform::LocalToWorld() const {
    Affine local = Affine::FromTRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    return m_Parent ? m_Parent->LocalToWorld() * local : local;
}

Vector3 Transform::Position() const {
    return m_Parent ? m_Parent->LocalToWorld().Point(m_LocalPosition) : m_LocalPosition;
}

void Transform::SetPosition(Vector3 world) {
    m_LocalPosition = m_Parent ? m_Parent->WorldToLocal().Point(world) : world;
}

float Transform::Rotation() const { return m_LocalRotation + (m_Parent ? m_Parent->Rotation() : 0.0f); }

void Transform::SetRotation(float worldDegrees) {
    m_LocalRotation = worldDegrees - (m_Parent ? m_Parent->Rotation() : 0.0f);
}

Vector3 Transform::LossyScale() const {
    if (!m_Parent) return m_LocalScale;
    Vector3 p = m_Parent->LossyScale();
    return {p.x * m_LocalScale.x, p.y * m_LocalScale.y, p.z * m_LocalScale.z};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent || parent == this) return;
    // The walks up the chain end only at a null parent, so a cycle would keep them going forever.
    for (Transform* up = parent; up; up = up->m_Parent)
        if (up == this) return; // would make a cycle
    // Read while the old parent is still linked, since Position goes through it.
    const Vector3 world = Position();
    DetachFromParent();
    m_Parent = parent;
    if (parent) parent->m_Children.push_back(this);
    if (worldPositionStays) SetPosition(world);
}

void Transform::DetachFromParent() {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_Parent = nullptr;
}

Transform* Transform::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (Transform* child : m_Children) {
        if (child->gameObject().Name() != head || child->gameObject().IsDestroyed()) continue;
        if (slash == std::string::npos) return child;
        // When the rest of the path is not under this child, the search goes on to later siblings
        // of the same name.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->m_Parent) t = t->m_Parent;
    return t;
}

Transform::~Transform() {
    DetachFromParent();
    // Surviving children become roots and keep their local values.
    for (Transform* child : m_Children) child->m_Parent = nullptr;
}

} // namespace Engine
