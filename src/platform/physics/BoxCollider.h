#pragma once
// A box volume: centre and size in the object's frame, scaled with the object.
#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

protected:
    PhysicsBox LocalBox() const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};
