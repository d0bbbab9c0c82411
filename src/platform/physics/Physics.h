#pragma once
// What game code asks of the physics world. Queries see every collider in the
// world, triggers included, at its transform's current place. Raycast and the
// forms that fill a caller's list allocate nothing once that list has grown.
#include <vector>

#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsSystem.h"

class Physics {
public:
    // The nearest collider on the layers of `layerMask` that the ray enters within
    // `maxDistance`; a collider containing `origin` is not seen.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = 1e6f,
                        int layerMask = LayerMask::kDefaultRaycastLayers) {
        return PhysicsSystem::Get().Raycast(origin, direction, maxDistance, layerMask, nullptr);
    }
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = 1e6f,
                        int layerMask = LayerMask::kDefaultRaycastLayers) {
        return PhysicsSystem::Get().Raycast(origin, direction, maxDistance, layerMask, &hit);
    }
    // Refills `hits`, nearest first, reusing its storage (for queries every step).
    static void RaycastAll(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& hits, float maxDistance,
                           int layerMask) {
        PhysicsSystem::Get().RaycastAll(origin, direction, maxDistance, layerMask, hits);
    }
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = 1e6f,
                                              int layerMask = LayerMask::kDefaultRaycastLayers) {
        return PhysicsSystem::Get().RaycastAll(origin, direction, maxDistance, layerMask);
    }
    // Every collider on the mask's layers within `radius` of `centre`, in creation order.
    static std::vector<Collider*> OverlapSphere(Vector3 centre, float radius,
                                                int layerMask = LayerMask::kEverything) {
        return PhysicsSystem::Get().OverlapSphere(centre, radius, layerMask);
    }
    static void OverlapSphere(Vector3 centre, float radius, std::vector<Collider*>& out, int layerMask) {
        PhysicsSystem::Get().OverlapSphere(centre, radius, layerMask, out);
    }
    static Vector3 gravity() { return PhysicsSystem::Get().gravity(); }
    static void SetGravity(Vector3 gravity) { PhysicsSystem::Get().SetGravity(gravity); }
    static void SyncTransforms() { PhysicsSystem::Get().SyncTransforms(); }
};
