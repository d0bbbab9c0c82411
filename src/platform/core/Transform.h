#pragma once
// Position, rotation and scale of a GameObject, and its place in the object tree.
// World values are derived from the parent chain on demand (no shear).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

class GameObject;

enum class Space { World, Self };

class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return gameObject_; }
    const std::string& name() const;

    // Tree.
    Transform* parent() const { return parent_; }
    Transform* root();
    // Moves this object under `parent` (null: to the root of its scene). With
    // worldPositionStays the world placement is kept, else the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // A descendant by "name" or "a/b/c" path, inactive ones included; null if none.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;

    // Counts every write of any transform's place, turn, scale or parent in the
    // process: a reader of world poses (the physics' colliders) that saw the same
    // count knows nothing has moved since and can skip its walk over all of them.
    static inline uint64_t changes = 0;
    // The count at this transform's own last write, and the newest over it and
    // its parents: a world pose computed at chain version v is still right while
    // chainVersion() == v.
    uint64_t version() const { return version_; }
    uint64_t chainVersion() const {
        uint64_t v = version_;
        for (const Transform* t = parent_; t; t = t->parent_) v = v > t->version_ ? v : t->version_;
        return v;
    }

    // Local values.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        version_ = ++changes;
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q.normalized();
        version_ = ++changes;
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) {
        localRotation_ = Quaternion::Euler(e);
        version_ = ++changes;
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        version_ = ++changes;
    }

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    // Turns the object to face `direction`, keeping world up.
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction, Vector3::up())); }

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) {
        LookAt(target.position(), worldUp);
    }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

private:
    friend class GameObject;
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    uint64_t version_ = 0;
    // The world place and turn as last read, and the chain version they were
    // computed at: a read with nothing written since in the chain returns them
    // (the same values the walk up the parents gives). Roots need none.
    static constexpr uint64_t kNotComputed = ~uint64_t{0};
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable uint64_t worldPositionAt_ = kNotComputed;
    mutable uint64_t worldRotationAt_ = kNotComputed;
};
