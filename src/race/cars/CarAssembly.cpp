/*
 * Builds a car object with its collider, kinematic body, prop holder, effects and CarMove, then
 * links them and sets its speeds. The car stands still until CarMove::StartRun is called on it.
 */
#include "race/cars/CarAssembly.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "props/PropControl.h"
#include "race/cars/CarMove.h"
#include "race/presentation/CarParticleControl.h"

CarMove* CarAssembly::Build(const std::string& name, int modelId, CarType type, Transform* parent) {
    GameObject* o = GameObject::Create(name, parent);
    o->SetTag("ItemCar");
    // The look-ahead rays of the drivers test this layer.
    o->SetLayer(LayerMask::NameToLayer("ItemCar"));
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize({2.2f, 1.6f, 4.2f});
    box->SetCenter({0, 0.8f, 0});  // sits on the road, so rays at body height meet it
    auto* body = o->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* prop = o->AddComponent<PropControl>();
    prop->isPlayer = type == CarType::PlayerCar;
    o->AddComponent<CarParticleControl>()->Init();
    auto* car = o->AddComponent<CarMove>();
    car->carType = type;
    // Must be set before SetDataById, which reads isPlayer to choose between the player and the
    // opponent speeds.
    car->isPlayer = type == CarType::PlayerCar;
    car->propCon = prop;
    prop->carMove = car;
    // Traffic has no model row to read here, so modelId is ignored for it. origMaxSpeed is set
    // too, because SetMaxSpeed recomputes the top speed from it.
    if (type == CarType::NormalCar) {
        car->maxSpeed = car->origMaxSpeed = kTrafficTopSpeed;
        car->acceleration = kTrafficAcceleration;
    } else {
        car->SetDataById(modelId);
    }
    return car;
}
