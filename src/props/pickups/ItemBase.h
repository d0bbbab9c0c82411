#pragma once
// The base of every object the spawner places on the road (pick-ups, pads,
// markers, traffic). A car's contact or the magnet calls GetItem; the spawner
// calls Init once per spawn, after ResetForSpawn has put the object back to
// the state its template made, so a pooled object carries nothing of its last life.
#include "platform/core/Object.h"
#include "platform/core/Component.h"

class PropControl;
class SpawnPool;

class ItemBase : public Component {
public:
    int id = 0;           // the prop-table row or PropType it stands for; 0: none
    int templateId = 0;   // the id its template carries (a spawn starts from it)
    Ref<SpawnPool> pool;  // "ItemPool"
    // The trigger child tagged "Item" (null for traffic, whose body is its volume).
    GameObject* contact = nullptr;

    // A car touched it (or the magnet drew it in: no car). The base does nothing.
    virtual void GetItem(PropControl* propCon);
    // Switches the object on and takes the pool when it has none.
    virtual void Init();
    // Back to the template's state (a recycled object starts like a fresh one).
    virtual void ResetForSpawn() { id = templateId; }
    // Reads what the object needs of the tables once, when its template is built,
    // so that spawning during the race reads none.
    virtual void Prepare() {}
    // Whether the contact volume may be in the physics world now (a hidden prop
    // box keeps it off until it shows again).
    virtual bool ContactWanted() const { return true; }

protected:
    void TakePool();
};
