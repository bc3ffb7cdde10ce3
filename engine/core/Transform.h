#pragma once
// Position, rotation and scale of an object and its place in the hierarchy.
// World values are derived from the parent chain on demand.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform : public Behaviour<Transform> {
public:
    Transform() = default;
    // A copy keeps the local pose but not the hierarchy; cloning rebuilds that.
    Transform(const Transform& other);
    ~Transform() override;

    Vector3 Position() const;
    void SetPosition(const Vector3& world);
    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& value) { localPosition = value; }

    Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& value) { localRotation = value; }

    Vector3 EulerAngles() const { return Rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
    Vector3 LocalEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) { localRotation = Quaternion::Euler(euler); }

    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& value) { localScale = value; }
    // World scale as the product of the chain's scales (exact without skew).
    Vector3 LossyScale() const;

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;  // rotation only
    Vector3 InverseTransformDirection(const Vector3& world) const;
    Vector3 TransformVector(const Vector3& local) const;  // rotation and scale

    Vector3 Forward() const { return Rotation() * Vector3::forward; }
    Vector3 Right() const { return Rotation() * Vector3::right; }
    Vector3 Up() const { return Rotation() * Vector3::up; }
    void LookAt(const Vector3& worldPoint, const Vector3& up = Vector3::up);
    void Translate(const Vector3& delta) { localPosition += delta; }
    void Rotate(const Vector3& euler);  // about the local axes

    Ref<Transform> Parent() const { return Ref<Transform>(parent); }
    void SetParent(Ref<Transform> newParent, bool worldPositionStays = true);
    Transform* Root();
    bool IsChildOf(const Transform& other) const;  // also true for other itself

    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Transform> GetChild(int index) const;
    Transform* Find(std::string_view childName) const;  // a direct child by name
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Engine-side access for walks over the hierarchy.
    const std::vector<Transform*>& Children() const { return children; }
    Transform* ParentPtr() const { return parent; }

private:
    friend class GameObject;
    friend class World;
    void Detach();

    Vector3 localPosition = Vector3::zero;
    Quaternion localRotation = Quaternion::identity;
    Vector3 localScale = Vector3::one;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
};

}  // namespace engine
