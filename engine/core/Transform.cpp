/*
 * Works out world poses by walking up the parent chain and edits the hierarchy. Only local values
 * are stored, so moving a parent needs no update of its children: the next read of a world value
 * walks the chain again. World setters convert their argument to local values through the parent.
 * Each link is held on both sides, as the child's parent pointer and as an entry in the parent's
 * children list, and SetParent and Detach change both.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Transform::Transform(const Transform& other)
    : Behaviour<Transform>(other),
      localPosition(other.localPosition),
      localRotation(other.localRotation),
      localScale(other.localScale) {}

// Detaching edits the parent's list, so the parent must still exist here; World::DestroyNow frees
// children before parents for this.
Transform::~Transform() { Detach(); }

Vector3 Transform::Position() const {
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& world) {
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    localRotation = parent ? Quaternion::Inverse(parent->Rotation()) * world : world;
}

Vector3 Transform::LossyScale() const {
    Vector3 s = localScale;
    // Componentwise, so rotations on the chain are ignored: scales 2 and 3 give 6 whatever lies
    // between them.
    for (Transform* p = parent; p; p = p->parent) s = Vector3::Scale(s, p->localScale);
    return s;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotate, then move; InverseTransformPoint undoes these backwards. With scale 2,
    // no rotation and position 5, x = 1 becomes 7, which the parent then maps further.
    Vector3 p = localRotation * Vector3::Scale(local, localScale) + localPosition;
    return parent ? parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // The recursion undoes the outermost ancestor first and this transform's own pose last.
    Vector3 p = parent ? parent->InverseTransformPoint(world) : world;
    p = Quaternion::Inverse(localRotation) * (p - localPosition);
    // An axis with scale 0 has lost its coordinate, so it comes back as 0 instead of infinity or
    // NaN.
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(p.x, localScale.x), safeDiv(p.y, localScale.y), safeDiv(p.z, localScale.z)};
}

Vector3 Transform::TransformDirection(const Vector3& local) const { return Rotation() * local; }

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Quaternion::Inverse(Rotation()) * world;
}

Vector3 Transform::TransformVector(const Vector3& local) const {
    Vector3 v = localRotation * Vector3::Scale(local, localScale);
    return parent ? parent->TransformVector(v) : v;
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
    SetRotation(Quaternion::LookRotation(worldPoint - Position(), up));
}

void Transform::Rotate(const Vector3& euler) { localRotation = localRotation * Quaternion::Euler(euler); }

void Transform::SetParent(Ref<Transform> newParentRef, bool worldPositionStays) {
    Transform* newParent = newParentRef.Get();
    if (newParent == parent) return;
    // A transform cannot become a child of its own descendant.
    if (newParent && newParent->IsChildOf(*this)) return;
    // The world pose and the active state depend on the old chain, so they are read before Detach.
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();
    bool wasActive = gameObject().ActiveInHierarchy();
    Detach();
    parent = newParent;
    if (parent) parent->children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::one;
        // Divides out the new parent's scale: world scale 6 under a parent of 2 gives local 3.
        // Where the parent's axis is 0, the world value itself becomes the local scale.
        auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : v; };
        localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                      safeDiv(worldScale.z, parentScale.z)};
    }
    gameObject().OnParentChanged(wasActive);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &other) return true;
    return false;
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return {};
    return Ref<Transform>(children[index]);
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children)
        if (child->gameObject().Name() == childName) return child;
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent) return 0;
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& list = parent->children;
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped against the list without this entry: with three siblings SetAsLastSibling passes 3,
    // which becomes 2, the end of the remaining two.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent) SetSiblingIndex(static_cast<int>(parent->children.size()));
}

void Transform::Detach() {
    if (!parent) return;
    // From the back: a hierarchy is freed last child first.
    auto& list = parent->children;
    // erase needs a forward iterator, and std::next(it).base() is the one on the same element as
    // the reverse iterator.
    if (auto it = std::find(list.rbegin(), list.rend(), this); it != list.rend()) list.erase(std::next(it).base());
    parent = nullptr;
}

}  // namespace engine
