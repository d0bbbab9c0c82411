/*
 * Moves objects between the lists that own them and converts between local and world placement. A
 * GameObject is owned by its parent's children_ list, or by its scene's roots_ when it has no
 * parent, so a change of parent hands over a unique_ptr. Setting a world value stores the local
 * value that gives it under the present parent. Pose writes stamp version_ from the shared
 * counter, and position() and rotation() reuse their cached result while chainVersion() is
 * unchanged.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

const std::string& Transform::name() const {
    return gameObject_->name();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::childCount() const {
    return static_cast<int>(gameObject_->children_.size());
}

Transform* Transform::GetChild(int index) const {
    auto& children = gameObject_->children_;
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<size_t>(index)]->transform();
}

// Takes one path part at a time: "a/b" looks for "a" among the direct children, then for "b" among
// that object's children, so a bare name does not reach grandchildren. Of siblings with equal
// names the first is taken, with no return to the others if the rest of the path fails. An empty
// path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& child : at->gameObject_->children_) {
            if (child->name() == part) {
                next = child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

std::vector<std::unique_ptr<GameObject>>& Transform::Siblings() const {
    if (parent_) return parent_->gameObject_->children_;
    return gameObject_->scene()->roots_;
}

int Transform::GetSiblingIndex() const {
    auto& list = Siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == gameObject_) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = Siblings();
    int from = GetSiblingIndex();
    if (from < 0) return;
    // The index is the place in the finished list: moving A to 2 in [A, B, C, D] leaves [B, C, D]
    // after the erase and [B, C, A, D] after the insert.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto owned = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The walk starts at this object, so it counts as its own child; SetParent relies on that to
    // refuse making an object its own parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // World values are read while the old parent_ is still in place; after the switch they would
    // be worked out from the new one.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    Scene* scene = gameObject_->scene();
    auto& from = Siblings();
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == gameObject_; });
    if (it == from.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    parent_ = newParent;
    // A fresh stamp is higher than any earlier one, so cached world poses here and below are
    // recomputed even if the new parent was last written long ago.
    version_ = ++changes;
    if (newParent) {
        gameObject_->scene_ = nullptr;
        newParent->gameObject_->children_.push_back(std::move(owned));
    } else {
        gameObject_->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        // Divides out the new parent's scale: 2 under a parent of 4 becomes 0.5, and a zero parent
        // axis keeps the world value. SetRotation's stamp covers this write too, as no cached pose
        // is read in between.
        localScale_ = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                       div(worldScale.z, parentScale.z)};
    }
    gameObject_->RefreshActive(newParent ? newParent->gameObject_->activeInHierarchy() : true);
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    const uint64_t chain = chainVersion();
    if (chain != worldPositionAt_) {
        worldPosition_ = parent_->TransformPoint(localPosition_);
        worldPositionAt_ = chain;
    }
    return worldPosition_;
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    version_ = ++changes;
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    const uint64_t chain = chainVersion();
    if (chain != worldRotationAt_) {
        worldRotation_ = (parent_->rotation() * localRotation_).normalized();
        worldRotationAt_ = chain;
    }
    return worldRotation_;
}

void Transform::SetRotation(Quaternion q) {
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q.normalized();
    version_ = ++changes;
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then turn, then shift; InverseTransformPoint undoes them in the opposite order.
    Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    // An axis scaled to zero cannot be inverted, so its coordinate becomes 0 instead of infinity
    // or NaN.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

void Transform::Translate(Vector3 delta, Space space) {
    if (space == Space::Self) delta = rotation() * delta;
    SetPosition(position() + delta);
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) {
        localRotation_ = (localRotation_ * q).normalized();
        version_ = ++changes;
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    if (space == Space::Self) {
        localRotation_ = (localRotation_ * Quaternion::AngleAxis(degrees, axis)).normalized();
        version_ = ++changes;
    } else {
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 d = worldPoint - position();
    // The limit is on the squared distance, so it means about 1e-6 units; that close there is no
    // usable direction and the rotation stays.
    if (d.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}
